// The canvas build's platform: the game runs inside the social network's web
// page and reaches the page's dialogs and permission questions through the
// page bridge; the page answers through the callbacks registered here.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/platform/iPlatform.h"
#include "runtime/iPageBridge.h"

namespace core {

class PlatformFacebook : public iPlatform {
public:
    explicit PlatformFacebook(runtime::iPageBridge& p_page);

    const std::string& CANVAS_PAGE() const override { return m_canvasPage; }
    bool hasPermission(const std::string& p_permission) const override;
    void setPermissions(const std::map<std::string, std::string>& p_permissions) override;
    void toJsPermission(const std::string& p_permission, PermissionCallback p_callback) override;
    void toJsInvite(const std::string& p_userIds, const std::string& p_title, const std::string& p_message) override;
    void toJsRequest(const std::string& p_userIds, const std::string& p_title, const std::string& p_message) override;
    void toJsGifts(const std::string& p_userIds, const std::string& p_title, const std::string& p_message) override;
    void toJsShowLikeUs() override {}
    void toJsInvitableFriends() override;
    base::Signal<const FriendList&>& signalOnInvitableFriends() override { return m_signalOnInvitableFriends; }

protected:
    void _destroy() override;

private:
    void onPageCall(const std::string& p_name, const std::vector<std::string>& p_arguments);
    void onInvitableFriends(const std::vector<std::string>& p_arguments);
    void onPermissions(const std::vector<std::string>& p_arguments);
    void onPublish(const std::vector<std::string>& p_arguments);
    void callPage(const std::string& p_function, const std::vector<std::string>& p_texts);

    runtime::iPageBridge* m_page;
    base::Signal<const FriendList&> m_signalOnInvitableFriends;
    std::map<std::string, std::string> m_permissions;
    PermissionCallback m_pendingPermission;
    std::string m_canvasPage;
    // The last invitable friends the page sent; listeners see them through refs.
    std::vector<base::Owned<Friend>> m_invitable;
};

}  // namespace core
