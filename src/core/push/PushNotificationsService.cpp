/*
 * Turns a subscription request into a wait on two service signals and a timer. m_timeout doubles
 * as the waiting flag: the token and status handlers ignore whatever arrives while it is null.
 * When no style is supported, complete() runs inside subscribe() itself, so listeners must be on
 * signalOnComplete before that call.
 */
#include "core/push/PushNotificationsService.h"

#include "core/Debug.h"
#include "core/OutsideText.h"

namespace core {

void PushNotificationsService::subscribe() {
    if (m_service->supportedStyles().empty()) {
        complete(std::nullopt, std::string(NOT_SUPPORTED));
        return;
    }
    m_service->signalOnToken.add(this, &PushNotificationsService::onToken);
    m_service->signalOnStatus.add(this, &PushNotificationsService::onStatus);
    m_timeout = m_clock->timer(TIMEOUT_SECONDS);
    m_timeout->onComplete(this, &PushNotificationsService::onTimeout);
    // Handlers and timer are in place before this call, because an answer delivered inside it
    // would be dropped while m_timeout is null.
    m_service->subscribe({runtime::iPushService::STYLE_ALERT});
}

void PushNotificationsService::onTimeout() {
    // Cleared before the dispatch, so waiting() already reads false in the listeners.
    m_timeout = nullptr;
    complete(std::nullopt, std::string(TIMED_OUT));
}

void PushNotificationsService::stopWaiting() {
    if (m_timeout && !m_timeout.isDestroyed()) m_timeout->stop();
    m_timeout = nullptr;
}

void PushNotificationsService::onToken(const std::string& p_token) {
    if (!m_timeout) return;
    stopWaiting();
    // Copied before the handlers are removed, so the result no longer depends on the reference the
    // signal passed in.
    const std::optional<std::string> token = p_token;
    cleanUp();
    complete(token, std::nullopt);
}

void PushNotificationsService::onStatus(const std::string& p_level, const std::string& p_text) {
    if (!m_timeout) return;
    stopWaiting();
    if (p_level != runtime::iPushService::LEVEL_ERROR) return;
    Debug::warning("Cannot subscribe! " + quoteOutside(p_text), "PushNotificationService");
    cleanUp();
    complete(std::nullopt, "Cannot subscribe! " + p_text);
}

void PushNotificationsService::cleanUp() {
    m_service->signalOnToken.remove(this, &PushNotificationsService::onToken);
    m_service->signalOnStatus.remove(this, &PushNotificationsService::onStatus);
}

void PushNotificationsService::complete(const std::optional<std::string>& p_token,
                                        const std::optional<std::string>& p_error) {
    signalOnComplete.dispatch(p_token, p_error);
}

void PushNotificationsService::_destroy() {
    stopWaiting();
    cleanUp();
    signalOnComplete.removeAll();
    AbstractClass::_destroy();
}

}  // namespace core
