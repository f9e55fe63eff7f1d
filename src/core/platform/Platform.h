// Tells the rest of the game which build it runs in, and carries the social
// network's dialogs and permission questions to whatever hosts the game: the
// canvas page, or nothing on a device. Chosen once per start of the application.
#pragma once

#include <map>
#include <string>

#include "core/AbstractClass.h"
#include "core/friends/Friends.h"
#include "core/platform/iPlatform.h"
#include "runtime/iPageBridge.h"

namespace runtime {
class iClock;
}

namespace core {

class Platform : public AbstractClass {
public:
    static constexpr const char* PERMISSION_USER_FRIENDS = "user_friends";
    static constexpr const char* PERMISSION_PUBLISH_ACTIONS = "publish_actions";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* LOCALHOST = "localhost";
    static constexpr const char* DEVICE = "device";
    static constexpr const char* PORTAL = "portal";

    static bool IS_PLATFORM_FB();
    static bool IS_PLATFORM_LOCALHOST();
    static bool IS_PLATFORM_DEVICE();
    static bool IS_PLATFORM_PORTAL();

    Platform(Friends& p_friends, runtime::iPageBridge& p_page);

    // None on the portal.
    iPlatform* INSTANCE() const { return m_instance.get(); }

    bool hasPermission(const std::string& p_permission) const;
    void setPermissions(const std::map<std::string, std::string>& p_permissions);
    void dialogPermission(const std::string& p_permission, PermissionCallback p_callback = {});
    void dialogInvite(const std::string& p_userIds, const std::string& p_title, const std::string& p_message);
    void dialogRequest(const std::string& p_userIds, const std::string& p_title, const std::string& p_message);
    void dialogGifts(const std::string& p_userIds, const std::string& p_title, const std::string& p_message);
    // The answer comes on signalOnInvitableFriends.
    void getInvitable();
    void showLikeUs();
    // None on the portal.
    base::Signal<const FriendList&>* signalOnInvitableFriends();
    // Reloads the canvas page, with the parameter text after "&".
    void reloadGame(const std::string& p_parameters = "");

    bool isInviteEnabled() const;
    bool canAskHelp();
    bool canSendGifts();
    bool canShareRewards() const;
    bool canSharePhoto() const;

protected:
    void _destroy() override;

private:
    bool askForFriends();

    runtime::iPageBridge* m_page;
    base::Owned<iPlatform> m_instance;
};

}  // namespace core
