// Links the player's game account to the social network, and unlinks it: what
// linking brings, that a login is under way, that it failed or brought no
// answer in five seconds, and the name the player is signed in under. The
// login itself is the application's; the controller reports back here.
#pragma once

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/popups/Popup.h"

namespace gui {

class FacebookPopup : public Popup {
public:
    static constexpr const char* NAME = "facebook_popup";
    static constexpr const char* TITLE = "Facebook";
    static constexpr const char* HEADING = "main95";
    static constexpr const char* BENEFITS[] = {"main104", "main97", "main98", "main99", "main100"};
    static constexpr const char* INFO_TEXT = "main101";
    static constexpr const char* LOGIN_TEXT = "main102";
    static constexpr const char* LOGOUT_TEXT = "main103";
    static constexpr const char* SIGNED_IN_TEXT = "main105";
    static constexpr const char* WAITING_TEXT = "main537";
    static constexpr const char* FAILED_TEXT = "main538";
    // A desktop without a test account to sign in with has no login at all: it
    // says so where the login button would stand, rather than wait and fail.
    static constexpr const char* NO_LOGIN_DESKTOP = "main956";
    static constexpr int WAIT_MS = 5000;
    static constexpr int HEIGHT_MARGIN = 15;
    static constexpr double HEADING_FONT_SIZE = 1.1;
    static constexpr double HEADING_TOP = 52;
    static constexpr const char* STRIP = "bg_shop_new.png";
    static constexpr double STRIPS_TOP = 148;
    static constexpr double STRIP_STEP = 55;
    static constexpr double STRIP_HEIGHT = 50;
    static constexpr double BENEFIT_FONT_SIZE = 0.8;
    static constexpr double BENEFIT_MARGIN = 80;
    static constexpr double INFO_FONT_SIZE = 0.8;
    static constexpr double INFO_ABOVE_BOTTOM = 100;
    static constexpr const char* BUTTON_FACE = "btn_green_long.png";
    static constexpr double BUTTON_FONT_SIZE = 0.9;
    static constexpr double BUTTON_BOTTOM = 42;
    static constexpr double STATUS_FONT_SIZE = 0.8;
    static constexpr double STATUS_ABOVE_BUTTON = 36;
    static constexpr double STATUS_MARGIN = 60;

    explicit FacebookPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

    void show(core::iDisplayObject* p_parent) override;
    // Signed out or signed in, as the social session stands.
    // Whether a login can be asked for here at all.
    static bool loginAvailable();
    void refreshState();
    // A pending login ended without success; nothing when none is pending.
    void connectingFailed();
    // The login went through: stop waiting and ask to close.
    void onConnectFBConfirmed();
    // Refuses while a login is pending.
    void onBtnClose(core::Button* p_button = nullptr) override;
    void onUpdate(int p_milliseconds) override;
    void localize() override;

    bool signedIn() const;
    int remainingWait() const { return m_waitMs; }
    core::Button* loginButton() const { return m_login; }
    core::Button* logoutButton() const { return m_logout; }
    core::Label* status() const { return m_status.get(); }
    core::Label* info() const { return m_info.get(); }

    bool waitingForFBLogin = false;
    base::Signal<> signalOnLogin;
    base::Signal<> signalOnLogout;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onLogin(core::Button*);
    void onLogout(core::Button*);
    void setStatus(const std::string& p_text);
    // Wrapped within the popup, centred on that height.
    void setStatus(const std::string& p_text, double p_y);
    void setWaiting(bool p_waiting);
    void centre(core::Label& p_label, double p_y);

    core::Button* m_login = nullptr;
    core::Button* m_logout = nullptr;
    base::Owned<core::Label> m_heading;
    base::Owned<core::Label> m_status;
    base::Owned<core::Label> m_info;
    base::Owned<core::iSprite> m_strips[5];
    base::Owned<core::Label> m_benefits[5];
    int m_waitMs = 0;
    double m_statusY = 0;
    double m_infoY = 0;
};

}  // namespace gui
