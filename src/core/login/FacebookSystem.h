// Drives the social network's kit on phones and tablets: starts it, logs the
// player in silently or with the login dialog, asks for the player's name,
// logs out, and opens the invite and gift dialogs. The application listens to
// its three signals. A login that fails counts as cancelled, so nothing waits
// for an answer that will never come.
#pragma once

#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "runtime/iSocialSdk.h"

namespace core {

class FacebookSystem : public AbstractClass {
public:
    static constexpr const char* GIFT_TITLE = "Send Surprise Gifts to your Friends";
    static constexpr const char* GIFT_MESSAGE = "I've sent you a Surprise Gift! Wonder what's inside?";
    static inline const std::vector<std::string> READ_PERMISSIONS{"email", "public_profile", "user_friends"};

    explicit FacebookSystem(runtime::iSocialSdk& p_sdk);

    // init() starts the kit on Android and iOS, or repeats its first answer when
    // it has started before in this process. A phone without the kit needs a login.
    void fbConnectClick();
    void fbLogoutClick();
    void appInvite();
    void sendGifts(const std::vector<std::string>& p_socialIds);
    bool logged() const { return m_logged; }

    // Forgets that the kit has started, as a new process would.
    static void resetProcess() { s_initialized = false; }

    base::Signal<> signalOnNeedLogin;
    base::Signal<> signalOnLoginSuccess;
    base::Signal<> signalOnLoginCanceled;

protected:
    void _init() override { start(); }
    void _destroy() override;

private:
    void start();
    void onReady();
    void onInitialized();
    void onLoginSuccess();
    void onLogin(const runtime::SocialLoginResult& p_result);
    void onGraph(int p_id, const std::string& p_answer);
    void onStatus(const runtime::SocialStatus& p_status);
    void onDialog(const std::string& p_dialog, const std::string& p_result);
    std::string withoutToken(std::string p_text) const;

    static inline bool s_initialized = false;

    runtime::iSocialSdk* m_sdk;
    bool m_logged = false;
    int m_meRequest = 0;
    int m_friendsRequest = 0;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::FacebookSystem", &resetProcess};
};

}  // namespace core
