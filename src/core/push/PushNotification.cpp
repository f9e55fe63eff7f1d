/*
 * Obtains a push token and posts it to the game's API, starting from the constructor. On a phone
 * the token arrives later through a signal, from the system's service on iOS or the extension on
 * Android; elsewhere a placeholder is posted at once. These routes meet in postToken, which also
 * stores the token in the session, where sendNotification later finds it. Both kinds of post share
 * one loader.
 */
#include "core/push/PushNotification.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "core/Debug.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/utils/SystemUtil.h"

namespace core {

PushNotification::PushNotification(const std::string& p_senderId, const std::string& p_apiUrl, PushServices p_services)
    : m_senderId(p_senderId), m_apiUrl(p_apiUrl), m_services(p_services) {
    if (NCommon* common = NCommon::getInstance()) common->init();
    // A desktop (Linux, Windows) has no push service: a placeholder stands in.
    if (Switches::PLATFORM == "device" && SystemUtil::isMobile()) {
        registerDevice();
    } else {
        postToken(PLACEHOLDER_TOKEN);
    }
}

void PushNotification::registerDevice() {
    // The iPhone registers with the system's own service: the extension's
    // channel is not needed there.
    if (NCommon::isIOS()) {
        m_iosService = base::makeOwned<PushNotificationsService>(m_services.push, m_services.clock);
        // The listener is added before subscribing, so an answer given during the call is not
        // missed; the Android branch keeps the same order.
        m_iosService->signalOnComplete.add(this, &PushNotification::onSubscribed);
        m_iosService->subscribe();
    } else if (NCommon::isAndroid()) {
        NCommon* common = NCommon::getInstance();
        // Without the extension there is no way to register on Android, and no token is posted.
        if (common == nullptr) return;
        common->signalOnGCMError.add(this, &PushNotification::onGcmError);
        common->signalOnGCMToken.add(this, &PushNotification::onGcmToken);
        common->registerGCM(m_senderId);
    }
}

void PushNotification::onSubscribed(const std::optional<std::string>& p_token,
                                    const std::optional<std::string>& p_error) {
    // A token counts only when no error came with it. A result with neither is logged as a failure
    // with an empty text.
    if (!p_error && p_token) {
        postToken(*p_token);
        return;
    }
    Debug::warning("error: " + p_error.value_or(""), "PushNotification.initApp");
}

void PushNotification::onGcmToken(const std::string& p_token) {
    // Stops listening after the first token, so a later token signal does not make this object
    // post again.
    if (NCommon* common = NCommon::getInstance()) common->signalOnGCMToken.remove(this, &PushNotification::onGcmToken);
    postToken(p_token);
}

void PushNotification::onGcmError(const NCommonErrorObject& p_error) {
    Debug::warning("error: " + p_error.toString(), "PushNotification.onPushNotificationError");
}

void PushNotification::postToken(const std::string& p_token) {
    // The old token has to be read before the new one overwrites it. With "A" stored and "B"
    // arriving, the post carries token B and old_token A; with nothing stored, old_token is left
    // out.
    const std::string previous = Session::getS(KEY_TOKEN);
    m_token = p_token;
    Session::setS(KEY_TOKEN, p_token);
    ExtendedURLLoader::FormFields fields{{"ver_key", Session::token()},
                                         {"player_id", Session::PID()},
                                         {"action", "push_notification_token"},
                                         {"token", p_token},
                                         {"platform", SystemUtil::getDevicePlatform()}};
    if (!previous.empty()) fields.emplace_back("old_token", previous);
    post(PATH_TOKEN, fields);
}

void PushNotification::sendNotification() {
    const std::string token = Session::getS(KEY_TOKEN);
    // Uses the token kept in the session, not m_token, and sends nothing until both a token and a
    // player id are there.
    if (token.empty() || Session::PID().empty()) return;
    post(PATH_NOTIFICATION, {{"ver_key", Session::token()},
                             {"player_id", Session::PID()},
                             {"action", "push_notification_token"},
                             {"token", token},
                             {"prod", Switches::isProduction() ? "1" : "0"},
                             {"platform", SystemUtil::getDevicePlatform()}});
}

void PushNotification::post(const std::string& p_path, const ExtendedURLLoader::FormFields& p_fields) {
    // Made on the first post and then reused, so onPosted is attached only once.
    if (!m_loader) {
        m_loader = base::makeOwned<ExtendedURLLoader>(m_services.http);
        m_loader->onLoaded.add(this, &PushNotification::onPosted);
    }
    runtime::HttpRequest request;
    // Both paths already contain "?a=", so the random number follows with "&". It makes a repeated
    // address differ from the earlier one.
    request.url = m_apiUrl + p_path + "&rnd=" + base::numberToText(base::Random::incidental().next());
    request.method = "POST";
    request.body = ExtendedURLLoader::formBody(p_fields);
    request.headers = {{"Accept", "text/html"}, {"Content-Type", "application/x-www-form-urlencoded"}};
    m_loader->load(std::move(request));
}

void PushNotification::onPosted(ExtendedURLLoader&) { Debug::trace("pingServerComplete_handler"); }

void PushNotification::_destroy() {
    m_iosService = nullptr;
    m_loader = nullptr;
    iPushNotification::_destroy();
}

}  // namespace core
