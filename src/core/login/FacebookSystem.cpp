#include "core/login/FacebookSystem.h"

#include <exception>

#include "base/Json.h"
#include "core/Debug.h"
#include "core/OutsideText.h"
#include "core/Session.h"
#include "core/login/FacebookSession.h"
#include "core/platform/PlatformSettings.h"
#include "core/utils/SystemUtil.h"

namespace core {

namespace {

void hide(std::string& p_text, const std::string& p_secret) {
    if (p_secret.empty()) return;
    for (auto at = p_text.find(p_secret); at != std::string::npos; at = p_text.find(p_secret, at)) {
        p_text.replace(at, p_secret.size(), "***");
    }
}

}  // namespace

std::string FacebookSystem::withoutToken(std::string p_text) const {
    hide(p_text, FacebookSession::fb_token());
    if (const auto token = m_sdk->accessToken()) hide(p_text, token->token);
    return p_text;
}

FacebookSystem::FacebookSystem(runtime::iSocialSdk& p_sdk) : m_sdk(&p_sdk) {
    m_sdk->signalOnLogin.add(this, &FacebookSystem::onLogin);
    m_sdk->signalOnGraph.add(this, &FacebookSystem::onGraph);
    m_sdk->signalOnDialog.add(this, &FacebookSystem::onDialog);
}

void FacebookSystem::start() {
    if (!SystemUtil::isMobile()) return;
    if (!m_sdk->available()) {
        Debug::warning("[Face] the social network's kit is missing on this device");
        signalOnNeedLogin.dispatch();
        return;
    }
    m_sdk->setLogging(true, true);
    if (s_initialized) {
        onInitialized();
        return;
    }
    m_sdk->signalOnStatus.add(this, &FacebookSystem::onStatus);
    m_sdk->signalOnReady.addOnce(this, &FacebookSystem::onReady);
    m_sdk->start(PlatformSettings::byEnvironment(PlatformSettings::FB_APP_ID_LIVE, PlatformSettings::FB_APP_ID_TEST,
                                                 PlatformSettings::FB_APP_ID_DEV, PlatformSettings::FB_APP_ID_DEV));
}

void FacebookSystem::onReady() { onInitialized(); }

void FacebookSystem::onInitialized() {
    s_initialized = true;
    m_logged = false;
    if (m_sdk->accessToken()) {
        Debug::debug("Facebook session open.");
        try {
            onLoginSuccess();
        } catch (const std::exception& e) {
            Debug::trace(std::string("[Face] login success step failed: ") + e.what());
        }
        return;
    }
    Debug::debug("No Facebook session open, user needs to log in.");
    signalOnNeedLogin.dispatch();
}

void FacebookSystem::onLoginSuccess() {
    if (const auto token = m_sdk->accessToken()) {
        FacebookSession::setFb_token(token->token);
        FacebookSession::setFb_uid(token->userId);
    }
    m_meRequest = m_sdk->graphGet("me");
    m_logged = true;
    signalOnLoginSuccess.dispatch();
}

void FacebookSystem::fbConnectClick() {
    if (!m_sdk->available()) {
        // Without the kit nothing would ever answer the login.
        signalOnLoginCanceled.dispatch();
        return;
    }
    if (m_sdk->accessToken()) {
        Debug::info("isSessionOpen!");
        signalOnLoginSuccess.dispatch();
        return;
    }
    m_sdk->login(READ_PERMISSIONS);
}

void FacebookSystem::onLogin(const runtime::SocialLoginResult& p_result) {
    if (p_result.success) {
        onLoginSuccess();
        return;
    }
    // Whether the player cancelled or the kit failed, the login is over: the
    // waiting interface must hear of it.
    if (!p_result.cancelled) Debug::debug(quoteOutside(withoutToken("[Face] login failed: " + p_result.error)));
    signalOnLoginCanceled.dispatch();
}

void FacebookSystem::onGraph(int p_id, const std::string& p_answer) {
    if (p_id == 0) return;
    const base::json::Json answer = base::json::parse(p_answer).value_or(base::json::Json::object());
    if (p_id == m_meRequest) {
        m_meRequest = 0;
        FacebookSession::setFb_name(base::json::text(answer, "name"));
        m_friendsRequest = m_sdk->graphGet("me/friends");
        return;
    }
    if (p_id != m_friendsRequest) return;
    m_friendsRequest = 0;
    if (const base::json::Json* error = base::json::find(answer, "error")) {
        Debug::trace(
            quoteOutside(withoutToken("[Face] me/friends error " + base::json::text(*error, "code") + " " +
                                      base::json::text(*error, "type") + " " + base::json::text(*error, "message"))));
    }
}

void FacebookSystem::onStatus(const runtime::SocialStatus& p_status) {
    // The kit's reports may quote the access token, which is never logged.
    Debug::debug(
        quoteOutside(withoutToken("[Face] status " + p_status.type + " " + p_status.code + " " + p_status.level)));
}

void FacebookSystem::fbLogoutClick() {
    m_sdk->logout();
    m_logged = false;
    FacebookSession::setFb_token("");
}

void FacebookSystem::appInvite() {
    m_sdk->appInviteDialog(PlatformSettings::byEnvironment(Session::APP_LINK_URL_LIVE, Session::APP_LINK_URL_TEST,
                                                           Session::APP_LINK_URL_DEV, ""));
}

void FacebookSystem::sendGifts(const std::vector<std::string>& p_socialIds) {
    runtime::SocialGameRequest request;
    request.title = GIFT_TITLE;
    request.message = GIFT_MESSAGE;
    request.actionType = runtime::iSocialSdk::ACTION_SEND;
    request.recipients = p_socialIds;
    request.objectId = PlatformSettings::giftObjectId();
    m_sdk->gameRequestDialog(request);
}

void FacebookSystem::onDialog(const std::string& p_dialog, const std::string& p_result) {
    Debug::trace(quoteOutside(withoutToken("[Face] " + p_dialog + " dialog: " + p_result)));
}

void FacebookSystem::_destroy() {
    signalOnNeedLogin.removeAll();
    signalOnLoginSuccess.removeAll();
    signalOnLoginCanceled.removeAll();
    m_sdk->logout();
    AbstractClass::_destroy();
}

}  // namespace core
