// The one-time notice before the first gems or gold shop on a phone: the game
// is free to play and in-app purchases can be switched off. Only its continue
// button closes it; the owner then runs the shop request it kept as callback.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/gui/components/Label.h"
#include "gui/popups/Popup.h"

namespace gui {

class WelcomePopup : public Popup {
public:
    static constexpr double HEIGHT_FACTOR = 1.1;
    // The panel's centre, as a share of the screen's height.
    static constexpr double PANEL_Y = 0.545;
    static constexpr const char* TITLE = "main2";
    static constexpr const char* NOTICE = "main1";
    // The desktop has no device settings to turn purchases off in: it says
    // instead that nothing can be bought there, or, in a test build, that a
    // purchase costs nothing.
    static constexpr const char* NOTICE_DESKTOP = "main951";
    static constexpr const char* NOTICE_DESKTOP_TEST = "main952";
    static constexpr const char* CONTINUE = "main3";
    static constexpr const char* CONTINUE_FACE = "btn_green_small.png";
    static constexpr double CONTINUE_BOTTOM = 45;
    static constexpr double CAPTION_FONT_SIZE = 1.1;
    static constexpr double NOTICE_FONT_SIZE = 0.9;
    static constexpr double NOTICE_LINE_SPACE = 8;
    static constexpr int NOTICE_MARGIN = 50;
    // Below the middle of the title.
    static constexpr double NOTICE_GAP = 18;

    explicit WelcomePopup(core::iGuiModules* p_modules);

    // Whom to call after the popup is hidden; replaces the previous callback.
    template <class R, class F>
    void setCallback(R* p_receiver, F p_callable) {
        m_callback = Callback{base::lifeOf(p_receiver), base::bindListener<R, F>(p_receiver, p_callable)};
    }
    // Calls the callback unless its receiver is gone.
    void callback();

    // The tutorial's layers hide while the popup shows.
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    // The notice as this device words it.
    std::string noticeText() const;

    core::Label* notice() const { return m_notice.get(); }
    core::Button* continueButton() const { return m_continue; }

protected:
    void _init() override;
    void _destroy() override;

private:
    struct Callback {
        std::shared_ptr<base::Life> life;
        std::function<void()> call;
    };

    base::Owned<core::Label> m_notice;
    core::Button* m_continue = nullptr;
    Callback m_callback;
};

}  // namespace gui
