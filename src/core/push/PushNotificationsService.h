// Subscribes an iPhone to remote notifications and reports the token, or why
// there is none, once: on the service's answer or after 30 seconds of silence.
#pragma once

#include <optional>
#include <string>

#include "base/Signal.h"
#include "base/Tween.h"
#include "core/AbstractClass.h"
#include "runtime/iPushService.h"

namespace core {

class PushNotificationsService : public AbstractClass {
public:
    static constexpr double TIMEOUT_SECONDS = 30;
    static constexpr const char* NOT_SUPPORTED = "Remote Notifications not supported on this Platform !";
    static constexpr const char* TIMED_OUT = "Remote Notifications timeout!";

    PushNotificationsService(runtime::iPushService& p_service, base::TweenClock& p_clock)
        : m_service(&p_service), m_clock(&p_clock) {}

    // signalOnComplete follows with the token, or with none and the error.
    void subscribe();
    bool waiting() const { return static_cast<bool>(m_timeout); }

    base::Signal<const std::optional<std::string>&, const std::optional<std::string>&> signalOnComplete;

protected:
    void _destroy() override;

private:
    void onTimeout();
    void onToken(const std::string& p_token);
    void onStatus(const std::string& p_level, const std::string& p_text);
    void stopWaiting();
    void cleanUp();
    void complete(const std::optional<std::string>& p_token, const std::optional<std::string>& p_error);

    runtime::iPushService* m_service;
    base::TweenClock* m_clock;
    base::Ref<base::Tween> m_timeout;
};

}  // namespace core
