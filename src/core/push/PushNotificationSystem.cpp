/*
 * Holds at most one push registration in a static, which a new construction in the device build
 * replaces. Sending goes through that static and does nothing while it is empty.
 */
#include "core/push/PushNotificationSystem.h"

#include "core/Session.h"
#include "core/Switches.h"
#include "core/platform/PlatformSettings.h"

namespace core {

PushNotificationSystem::PushNotificationSystem(bool p_release, const std::string& p_apiUrl, PushServices p_services) {
    // Without a player id nothing changes, and an earlier registration stays in place.
    if (Session::PID().empty()) return;
    s_apiUrl = p_apiUrl;
    if (Switches::PLATFORM != "device") return;
    // A restart registers again; the earlier registration goes first.
    reset();
    // Stored again because reset has just cleared it.
    s_apiUrl = p_apiUrl;
    const std::string& sender = p_release ? PlatformSettings::PUSH_SENDER_LIVE : PlatformSettings::PUSH_SENDER_DEV;
    s_notification = base::makeOwned<PushNotification>(sender, p_apiUrl, p_services);
}

void PushNotificationSystem::sendNotification() {
    if (s_notification) s_notification->sendNotification();
}

void PushNotificationSystem::reset() {
    s_notification = nullptr;
    s_apiUrl.clear();
}

}  // namespace core
