// The turning wheel of the map's wheel-of-fortune button: it rests asleep and,
// while enabled, shakes once every 5 to 10 seconds; greyed while inactive. The
// wheel button draws the clip behind its face and owns it once handed over.
#pragma once

#include "core/render/iPuppet.h"
#include "gui/QMGuiElement.h"
#include "gui/components/ClipSource.h"

namespace gui {

class WheelButtonPuppet : public QMGuiElement {
public:
    static constexpr const char* STATE_IDLE = "sleep";
    static constexpr const char* STATE_SHAKE = "idle";
    static constexpr const char* NAME = "UI/An_Ui_Button_Menu_Wheel_turning/An_Ui_Button_Menu_Wheel_turning";
    static constexpr ClipSource SOURCE{
        "An_Ui_Button_Menu_Wheel_turning", NAME,
        "exports/ANIMATION/UI/An_Ui_Button_Menu_Wheel_turning/An_Ui_Button_Menu_Wheel_turning.atlas",
        "exports/ANIMATION/UI/An_Ui_Button_Menu_Wheel_turning/An_Ui_Button_Menu_Wheel_turning.json"};
    static constexpr double SCALE = 1.2;
    // The rest between two shakes, in seconds.
    static constexpr int IDLE_MIN = 5;
    static constexpr int IDLE_MAX = 10;

    explicit WheelButtonPuppet(core::iGuiModules* p_modules);

    // Builds the clip anew from the map's page, which it then holds until it
    // goes; without the page the widget stays without a clip.
    void reInit();
    // One shake, and the next after a rest, while the animation is enabled.
    void startIdleAnimation();
    bool animationEnabled() const { return m_animationEnabled; }
    void setAnimationEnabled(bool p_enabled) { m_animationEnabled = p_enabled; }
    bool active() const { return m_active; }
    // Inactive shows the clip in grey.
    void setActive(bool p_active);
    // The clip; none without one.
    core::iPuppet* puppet() const { return m_puppet.get(); }

protected:
    void _destroy() override;

private:
    void onShakeEnd();

    base::Owned<core::iPuppet> m_puppet;
    bool m_animationEnabled = false;
    bool m_active = true;
    bool m_claimsPage = false;
};

}  // namespace gui
