// One platform the game runs in: the canvas page or a device. It answers the
// social network's permissions and opens the page's dialogs where there is a
// page, and lists the friends who can be invited.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/friends/Friend.h"
#include "core/platform/PermissionCallback.h"

namespace core {

using FriendList = std::vector<base::Ref<Friend>>;

class iPlatform : public AbstractClass {
public:
    virtual const std::string& CANVAS_PAGE() const = 0;
    virtual bool hasPermission(const std::string& p_permission) const = 0;
    virtual void setPermissions(const std::map<std::string, std::string>& p_permissions) = 0;
    virtual void toJsPermission(const std::string& p_permission, PermissionCallback p_callback) = 0;
    virtual void toJsInvite(const std::string& p_userIds, const std::string& p_title, const std::string& p_message) = 0;
    virtual void toJsRequest(const std::string& p_userIds, const std::string& p_title,
                             const std::string& p_message) = 0;
    virtual void toJsGifts(const std::string& p_userIds, const std::string& p_title, const std::string& p_message) = 0;
    virtual void toJsShowLikeUs() = 0;
    virtual void toJsInvitableFriends() = 0;
    virtual base::Signal<const FriendList&>& signalOnInvitableFriends() = 0;
};

}  // namespace core
