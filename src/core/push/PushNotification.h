// Registers this device for push notifications as soon as it is made and posts
// each token it gets, with the player's id and session token, to the game's
// API endpoint. A desktop registers nothing and posts a placeholder token.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "core/platform/NCommon.h"
#include "core/push/PushNotificationsService.h"
#include "core/push/PushServices.h"
#include "core/push/iPushNotification.h"
#include "core/utils/ExtendedURLLoader.h"

namespace core {

class PushNotification : public iPushNotification {
public:
    static constexpr const char* KEY_TOKEN = "push_notification_token";
    static constexpr const char* PATH_TOKEN = "v1/?a=push_token";
    static constexpr const char* PATH_NOTIFICATION = "v1/?a=push_notification";
    // Stands in for a token on a desktop, which has no push service.
    static constexpr const char* PLACEHOLDER_TOKEN = "123";

    PushNotification(const std::string& p_senderId, const std::string& p_apiUrl, PushServices p_services);

    // Posts the stored token to the notification address, when there is one.
    void sendNotification();
    const std::string& postedToken() const { return m_token; }

protected:
    void _destroy() override;

private:
    void registerDevice();
    void onSubscribed(const std::optional<std::string>& p_token, const std::optional<std::string>& p_error);
    void onGcmToken(const std::string& p_token);
    void onGcmError(const NCommonErrorObject& p_error);
    void postToken(const std::string& p_token);
    void post(const std::string& p_path, const ExtendedURLLoader::FormFields& p_fields);
    void onPosted(ExtendedURLLoader& p_loader);

    std::string m_senderId;
    std::string m_apiUrl;
    PushServices m_services;
    std::string m_token;
    // The registration outlives the frame loop (a process-wide static), so what
    // it owns is freed with it, not at a frame's end.
    base::Owned<ExtendedURLLoader> m_loader;
    base::Owned<PushNotificationsService> m_iosService;
};

}  // namespace core
