// The device build's platform: there is no page, so every page dialog does
// nothing, and the friends who can be invited are the player's game friends.
#pragma once

#include "core/friends/Friends.h"
#include "core/platform/iPlatform.h"

namespace core {

class PlatformDevice : public iPlatform {
public:
    explicit PlatformDevice(Friends& p_friends) : m_friends(&p_friends) {}

    const std::string& CANVAS_PAGE() const override { return m_canvasPage; }
    bool hasPermission(const std::string&) const override { return false; }
    void setPermissions(const std::map<std::string, std::string>&) override {}
    void toJsPermission(const std::string&, PermissionCallback) override {}
    void toJsInvite(const std::string&, const std::string&, const std::string&) override {}
    void toJsRequest(const std::string&, const std::string&, const std::string&) override {}
    void toJsGifts(const std::string&, const std::string&, const std::string&) override {}
    void toJsShowLikeUs() override {}
    void toJsInvitableFriends() override;
    base::Signal<const FriendList&>& signalOnInvitableFriends() override { return m_signalOnInvitableFriends; }

protected:
    void _destroy() override;

private:
    base::Ref<Friends> m_friends;
    base::Signal<const FriendList&> m_signalOnInvitableFriends;
    std::string m_canvasPage;
};

}  // namespace core
