// One reward on its way to the player: its icon pops out of a point, the
// reward is credited to the progress at the pop-out, and the icon flies on to
// its counter in the resource bar and goes. This is how opened boxes, bought
// offers and the rewards of the result screens reach the progress.
//
// A flight advances on the render system's update signal, not with the screen
// whose layer shows it, and the shared flying rewards keep it: a reward whose
// flight has begun is credited even when that screen and its layer are gone.
//
//   FlyingResource* reward = modules->flyingResources()->createFlyingResource();
//   reward->init();
//   reward->fly(0.05 * i, true, boxX, boxY, x, y, barX, barY, 2, 30, reason);
//   layer->add(reward->container());
#pragma once

#include <optional>

#include "base/Signal.h"
#include "core/gui/components/Label.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "core/server/stats/ReasonStat.h"
#include "gui/QMGuiElement.h"

namespace gui {

class FlyingResource : public QMGuiElement {
public:
    static constexpr int KIND_BOX = 0;
    static constexpr int KIND_POWER_UP = 9;
    static constexpr double LEG_S = 0.25;  // pop-out, and home
    static constexpr double POP_OVERSHOOT = 2;
    static constexpr double COUNT_FONT_SIZE = 0.75;
    static constexpr int COUNT_X = 20;
    static constexpr int BOX_GRADES = 6;
    static constexpr const char* BOX_STATE = "idle";

    explicit FlyingResource(GuiRequirements* p_modules);

    // Stores the flight and starts it after p_delay seconds: from the start to
    // the pop-out point (the target), then home to the end point. p_id is the
    // kind: 0 a box (p_boxId), 9 a power-up (p_powerUpId), else a reward id.
    void fly(double p_delay, bool p_showCount, int p_startX, int p_startY, int p_targetX, int p_targetY, int p_endX,
             int p_endY, int p_id, int p_count, std::optional<core::ReasonStat> p_reason, int p_boxId = 0,
             int p_powerUpId = 0);
    // Advances the flight; the element destroys itself once it is home.
    void onUpdate(int p_milliseconds) override;

    bool credited() const { return m_credited; }
    bool ending() const { return m_ending; }
    core::iSprite* sprite() const { return m_sprite.get(); }
    core::iPuppet* puppet() const { return m_puppet.get(); }
    core::Label* countLabel() const { return m_lbl.get(); }

    // Credit the reward to the progress at the pop-out; true after init.
    bool add_reward = false;
    // At the pop-out, credited or not: (id, count, box id, power-up id).
    base::Signal<int, int, int, int> onEndCallback;

protected:
    void _init() override;
    void _destroy() override;

private:
    void show();
    void claimBoxPage();
    bool makeIcon();
    void onTap();
    void credit();
    void startEnding();
    void onHome() { m_readyToDestroy = true; }

    int m_id = 0;
    int m_id_box = 0;
    int m_id_power_up = 0;
    int m_boxGrade = 0;  // of a box whose page the flight holds
    int m_cnt = 0;
    int m_startX = 0, m_startY = 0;
    int m_targetX = 0, m_targetY = 0;
    int m_endX = 0, m_endY = 0;
    std::optional<core::ReasonStat> m_reason;
    bool m_readyToDestroy = false;
    bool m_ending = false;
    bool m_credited = false;
    bool m_registered = false;
    base::Owned<core::iSprite> m_sprite;
    base::Owned<core::iPuppet> m_puppet;
    base::Owned<core::Label> m_lbl;
    bool m_showCount = false;
};

}  // namespace gui
