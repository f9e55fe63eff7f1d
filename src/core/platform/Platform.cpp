/*
 * Picks one platform object by the session's platform name and forwards dialogs and permission
 * questions to it. For a name that matches none of the branches, the portal's included, no object
 * exists, and the forwarding methods do nothing, answer false or return null. The gates for help,
 * gifts and sharing build on these checks, while a reload goes straight to the page bridge and
 * needs the object only for its canvas address.
 */
#include "core/platform/Platform.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/Now.h"
#include "core/Session.h"
#include "core/login/FacebookSession.h"
#include "core/platform/PlatformDevice.h"
#include "core/platform/PlatformFacebook.h"

namespace core {

// These four checks read the session on each call, whereas the platform object is chosen once, in
// the constructor.
bool Platform::IS_PLATFORM_FB() { return Session::platform() == FACEBOOK; }
bool Platform::IS_PLATFORM_LOCALHOST() { return Session::platform() == LOCALHOST; }
bool Platform::IS_PLATFORM_DEVICE() { return Session::platform() == DEVICE; }
bool Platform::IS_PLATFORM_PORTAL() { return Session::platform() == PORTAL; }

Platform::Platform(Friends& p_friends, runtime::iPageBridge& p_page) : m_page(&p_page) {
    if (IS_PLATFORM_FB() || IS_PLATFORM_LOCALHOST()) {
        Debug::info("[Plat] Platform FACEBOOK detected");
        m_instance = base::makeOwned<PlatformFacebook>(p_page);
    } else if (IS_PLATFORM_DEVICE()) {
        Debug::info("[Plat] Platform DEVICE detected");
        m_instance = base::makeOwned<PlatformDevice>(p_friends);
    }
}

bool Platform::hasPermission(const std::string& p_permission) const {
    // The null test comes first, so without a platform object each permission reads as not
    // granted.
    return m_instance && m_instance->hasPermission(p_permission);
}

void Platform::setPermissions(const std::map<std::string, std::string>& p_permissions) {
    if (m_instance) m_instance->setPermissions(p_permissions);
}

void Platform::dialogPermission(const std::string& p_permission, PermissionCallback p_callback) {
    if (m_instance) m_instance->toJsPermission(p_permission, std::move(p_callback));
}

void Platform::dialogInvite(const std::string& p_userIds, const std::string& p_title, const std::string& p_message) {
    if (m_instance) m_instance->toJsInvite(p_userIds, p_title, p_message);
}

void Platform::dialogRequest(const std::string& p_userIds, const std::string& p_title, const std::string& p_message) {
    if (m_instance) m_instance->toJsRequest(p_userIds, p_title, p_message);
}

void Platform::dialogGifts(const std::string& p_userIds, const std::string& p_title, const std::string& p_message) {
    if (m_instance) m_instance->toJsGifts(p_userIds, p_title, p_message);
}

void Platform::getInvitable() {
    if (m_instance) m_instance->toJsInvitableFriends();
}

void Platform::showLikeUs() {
    if (m_instance) m_instance->toJsShowLikeUs();
}

base::Signal<const FriendList&>* Platform::signalOnInvitableFriends() {
    return m_instance ? &m_instance->signalOnInvitableFriends() : nullptr;
}

void Platform::reloadGame(const std::string& p_parameters) {
    std::string address;
    // The canvas address is expected to end in "?", so each addition starts with "&": "/?" at time
    // 1234 with the parameters "a=b" becomes "/?&r=1234&a=b". The changing time keeps one reload's
    // address different from the last.
    if (m_instance && !m_instance->CANVAS_PAGE().empty()) {
        address = m_instance->CANVAS_PAGE() + "&r=" + std::to_string(base::truncate64(Now::microtime()));
    }
    if (address.empty()) return;
    if (!p_parameters.empty()) address += "&" + p_parameters;
    if (m_page->available() && (IS_PLATFORM_FB() || IS_PLATFORM_PORTAL())) {
        m_page->call("fromAsReload", {base::json::dump(base::json::Json(address))});
    }
}

bool Platform::isInviteEnabled() const { return IS_PLATFORM_FB() || IS_PLATFORM_LOCALHOST() || IS_PLATFORM_PORTAL(); }

// True when nothing needs asking: outside Facebook, or once the permission is granted. Otherwise
// it opens the dialog and returns false without waiting, so the caller has to ask again after the
// page has answered.
bool Platform::askForFriends() {
    if (!IS_PLATFORM_FB()) return true;
    if (hasPermission(PERMISSION_USER_FRIENDS)) return true;
    dialogPermission(PERMISSION_USER_FRIENDS);
    return false;
}

// More than a query: on Facebook this can open the permission dialog.
bool Platform::canAskHelp() { return askForFriends(); }
bool Platform::canSendGifts() { return askForFriends(); }

bool Platform::canShareRewards() const {
    const std::string& uid = FacebookSession::fb_uid();
    // A user id of "0" counts as not signed in, just like an empty one.
    return isInviteEnabled() && !uid.empty() && uid != "0";
}

bool Platform::canSharePhoto() const { return canShareRewards(); }

void Platform::_destroy() {
    m_instance.reset();
    AbstractClass::_destroy();
}

}  // namespace core
