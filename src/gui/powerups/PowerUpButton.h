// One button of the level's power-up panel: the power-up's animated clip with
// the player's stock written on it, or a plus sign when there is none. The clip
// idles, taps while selected, jumps when a goal is done and now and then taunts.
#pragma once

#include <optional>
#include <string>

#include "base/Signal.h"
#include "core/gui/components/Label.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class PowerUpButton : public QMGuiElement {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* TAP = "tap";
    static constexpr const char* JUMP = "jump";
    static constexpr const char* TAUNT = "taunt";
    static constexpr const char* PLUS = "Gr_Ui_Icon_Notification_2.png";
    static constexpr double COUNT_FONT_SIZE = 0.7;
    static constexpr double COUNT_X = 12, COUNT_Y = 2;
    static constexpr double COUNT_CENTRE_X = 13;
    static constexpr double COUNT_SHADOW_OFFSET = 1;
    static constexpr double PLUS_X = 13, PLUS_Y = 12;

    PowerUpButton(int p_id, core::iGuiModules* p_modules, double p_width = 0, double p_height = 0);

    // Builds the clip from its page (fetched under "POWERUPS/<clip>/<clip>") and
    // texts, the stock texts and the plus icon, at (x, y).
    void loadGraphics(const std::string& p_clipId, const std::optional<std::string>& p_atlas,
                      const std::optional<std::string>& p_json, double p_x, double p_y);

    int id() const { return m_id; }
    bool selected() const { return m_selected; }
    void setSelected(bool p_selected);
    bool enabled() const { return m_enabled; }
    // Greys the clip while off.
    void setEnabled(bool p_enabled);
    std::string state() const;
    void showJump();
    void showTaunt();

    core::iPuppet* clip() const { return m_clip.get(); }
    core::Label* count() const { return m_label.get(); }
    core::iSprite* plus() const { return m_plus.get(); }

    base::Signal<int> signalOnMouseClick;
    base::Signal<int> signalOnMouseDown;

protected:
    void _destroy() override;

private:
    void onStockChange(int p_id);
    void refreshStock();
    void onClipClick(const core::MouseEvent&);
    void onClipDown(const core::MouseEvent&);
    // Plays a one-shot animation and goes back to idling at its end.
    void playOnce(const std::string& p_state);

    int m_id;
    bool m_selected = false;
    bool m_enabled = true;
    bool m_built = false;
    base::Owned<core::iPuppet> m_clip;
    base::Owned<core::Label> m_labelShadow;
    base::Owned<core::Label> m_label;
    base::Owned<core::iSprite> m_plus;
};

}  // namespace gui
