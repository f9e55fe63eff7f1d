// Registers the device for push notifications after the first connect of each
// start of the application, with the live or the development sender id, and
// keeps the registration for the rest of the process.
#pragma once

#include <memory>
#include <string>

#include "base/ProcessState.h"
#include "core/push/PushNotification.h"
#include "core/push/PushServices.h"

namespace core {

class PushNotificationSystem {
public:
    // Nothing without a player id; a registration only in the device build.
    PushNotificationSystem(bool p_release, const std::string& p_apiUrl, PushServices p_services);

    static void sendNotification();
    static PushNotification* registration() { return s_notification.get(); }
    // Drops the registration and the address, as a new process would.
    static void reset();

private:
    static inline std::string s_apiUrl;
    // Outlives the application's restarts, past any frame loop.
    static inline base::Owned<PushNotification> s_notification;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::PushNotificationSystem", &reset};
};

}  // namespace core
