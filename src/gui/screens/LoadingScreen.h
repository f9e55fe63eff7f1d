// The screen the player watches while the game starts: the loading picture,
// a bar that creeps towards the stage the start-up has reached, what is being
// done ("Loading...", "Connecting...") and a hint. It is shown once per run;
// when it has faded out its pictures are let go.
#pragma once

#include <string>

#include "base/Signal.h"
#include "core/gui/components/Label.h"
#include "gui/GuiScreen.h"

namespace gui {

class LoadingScreen : public GuiScreen {
public:
    static constexpr const char* BACKGROUND = "default/loading_screen_1";
    static constexpr const char* BAR_BACK = "default/LoadingBar2";
    static constexpr const char* BAR_FILL = "default/LoadingBar1";
    static constexpr const char* BAR_FRONT = "default/LoadingBar3";

    // Layout, in interface units of the unscaled screen.
    static constexpr double BAR_BELOW_CENTRE = 10;
    static constexpr double CONTINUE_BELOW_CENTRE = 180;
    // The picture reaches a little past the screen's height.
    static constexpr double PICTURE_OVERSIZE = 5;
    static constexpr int HINT_WRAP = 300;
    static constexpr double HINT_BOTTOM = 32;
    static constexpr double STATUS_FONT_SIZE = 0.9;
    static constexpr double HINT_FONT_SIZE = 0.8;
    static constexpr double CONTINUE_FONT_SIZE = 1.1;
    static constexpr int PERCENT_BASE_MS = 1000;

    // The bar's pace for each stage of the start-up, per tick. A target is
    // matched exactly: the stages hand in these very values.
    static double speedFor(double p_target);

    explicit LoadingScreen(core::iGuiModules* p_modules);

    void setTargetBar(double p_target);
    // Draws the bar at once, never past the target.
    void setBar(double p_value);
    // One step of the bar per call, whatever the delta: the bar's pace is counted in ticks.
    void onUpdate(int p_milliseconds) override;
    // Replaces the countdown: a hint and a timed completion never run together.
    void setHint(const std::string& p_text);
    void setTimeToShow(int p_milliseconds) { m_time_to_show = p_milliseconds; }
    void showTextLoading();
    void showTextConnecting();
    // From now on a tap on the picture reports the loading done.
    void showContinueButton();
    void show(core::iDisplayObject* p_parent) override;
    void localize() override;

    double currentBar() const { return m_currentBar; }
    double targetBar() const { return m_targetBar; }
    double speed() const { return m_speed; }
    // The fraction the fill is drawn at.
    double drawnBar() const { return m_drawnBar; }
    core::Label* status() const { return m_status.get(); }
    core::Label* hint() const { return m_hint.get(); }
    core::iSprite* fill() const { return m_fill.get(); }
    core::iSprite* barBack() const { return m_back.get(); }
    core::iSprite* picture() const { return m_picture.get(); }

    base::Signal<> signalOnLoaded;

protected:
    void _init() override;
    void _destroy() override;
    void hideEnd() override;

private:
    base::Owned<core::iSprite> makePicture(const char* p_path);
    void centre(core::Label& p_label, double p_y);
    void onTap(const core::MouseEvent& p_event);

    base::Owned<core::iSprite> m_picture;
    base::Owned<core::iSprite> m_back;
    base::Owned<core::iSprite> m_fill;
    base::Owned<core::iSprite> m_front;
    base::Owned<core::Label> m_status;
    base::Owned<core::Label> m_hint;
    base::Owned<core::Label> m_continue;
    double m_currentBar = 0;
    double m_targetBar = 0;
    double m_speed = 0.01;
    double m_drawnBar = 0;
    double m_bar_scale = 1;
    double m_barY = 0;
    int m_time_to_show = 1;
    bool m_tapToContinue = false;
};

}  // namespace gui
