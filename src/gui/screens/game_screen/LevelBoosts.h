// The row of the doctors' boost slots and the power-up panel under the board
// of a running level: one of the two shows at a time, the slots pulse while a
// boost is charged, the plasma field follows a long chain, and the panel's
// presses and releases use or offer the player's power-ups. It is a part of
// its `GameScreen`.
#pragma once

#include <vector>

#include "base/Object.h"
#include "core/tweens/Actuator.h"
#include "gui/screens/game_screen/iLevelHud.h"

namespace core {
class iDisplayObject;
}

namespace gui {

class iLevelHost;

class LevelBoosts : public base::Object {
public:
    static constexpr double SLOT_STEP = 60;
    static constexpr double SLOT_RISE = 20;
    static constexpr double PANEL_RISE = 32;
    static constexpr double PULSE_FROM = 0.95;
    static constexpr double PULSE_S = 0.5;
    static constexpr int PLASMA_AT_175 = 20;
    static constexpr int PLASMA_AT_2 = 10;

    explicit LevelBoosts(iLevelHost& p_host);
    ~LevelBoosts() override;

    // Per level: the slot row into the tiles' layer, the panel's holder under the board.
    void buildSlots();
    void buildPanel();
    // The slot row while a chain is drawn (with the plasma of its multiplier), else the panel.
    void show(double p_multiplier, int p_color);
    void hide();
    void stopPlasma();
    void startPulse();
    void stopPulse();
    double scale() const { return m_boostScale; }
    void setScale(double p_value);
    void refreshPanel();
    void jumpPanel();
    void deselect(int p_id);
    void updateSlots(int p_milliseconds);
    void updatePanel(int p_milliseconds);
    // The level's slots and panel go; the holders stay for the next start.
    void endLevel();
    iPowerUpsPanel* powerUpsPanel() const { return m_powerUpsPanel.api; }

protected:
    void _destroy() override;

private:
    bool locked() const;
    void onPowerUpDown(int p_id, bool p_deselect);
    void onPowerUpClick(int p_id);

    iLevelHost& m_host;
    HudPart<iPowerUpsPanel> m_powerUpsPanel;
    std::vector<HudPart<iBoostSlotDisplay>> m_boostSlots;
    base::Owned<core::iDisplayObject> m_boostsContainer;
    base::Owned<core::iDisplayObject> m_powerUpsContainer;
    base::Ref<core::Actuator> m_boostScaleTween;
    double m_boostScale = 1;
    // The last accepted press was on the power-up already selected.
    bool m_deselect = false;
};

}  // namespace gui
