/*
 * Turns platform requests into calls on the page bridge, and the page's answers into permissions,
 * friends and signals. Requests pass through callPage, which encodes their texts; answers come
 * back by name to onPageCall, which hands them to a handler. One pending callback is shared by the
 * permission and publish answers, so a newer permission request replaces an unanswered one.
 */
#include "core/platform/PlatformFacebook.h"

#include "base/Json.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/platform/PlatformSettings.h"

namespace core {

namespace {

// Names the page may call. A new answer needs its name here and also a branch in onPageCall, which
// acts on the first three only.
constexpr const char* PAGE_CALLBACKS[] = {"toAsInvitableFriends", "toAsPermissions", "toAsPublishToFb",
                                          "toAsInvite",           "toAsRequest",     "toAsGifts",
                                          "toAsWindowFocus",      "toAsShowLikeUs"};

// A missing argument and a text that does not parse both come out as JSON null, so the handlers
// have one failure case to deal with.
base::json::Json argument(const std::vector<std::string>& p_arguments, std::size_t p_index) {
    if (p_index >= p_arguments.size()) return nullptr;
    return base::json::parse(p_arguments[p_index]).value_or(nullptr);
}

}  // namespace

PlatformFacebook::PlatformFacebook(runtime::iPageBridge& p_page) : m_page(&p_page) {
    const std::string& environment = Switches::ENVIRONMENT;
    if (environment == Switches::TEST) m_canvasPage = PlatformSettings::CANVAS_PAGE_TEST;
    if (environment == Switches::DEVELOPMENT) m_canvasPage = PlatformSettings::CANVAS_PAGE_DEV;
    if (environment == Switches::PRODUCTION) m_canvasPage = PlatformSettings::CANVAS_PAGE_LIVE;
    // This test comes last and therefore wins: a Windows session gets the localhost page even when
    // the environment is production. If no test matches, the address stays empty and
    // Platform::reloadGame does nothing.
    if (environment == "localhost" || Session::isWIN()) m_canvasPage = PlatformSettings::CANVAS_PAGE_LOCALHOST;
    // Without a page the registrations fail, and nothing will call.
    for (const char* name : PAGE_CALLBACKS) m_page->addCallback(name);
    m_page->signalOnCall.add(this, &PlatformFacebook::onPageCall);
}

bool PlatformFacebook::hasPermission(const std::string& p_permission) const {
    const auto found = m_permissions.find(p_permission);
    // Only the exact status "granted" counts; a permission that is unknown or has another status
    // reads as false.
    return found != m_permissions.end() && found->second == "granted";
}

void PlatformFacebook::setPermissions(const std::map<std::string, std::string>& p_permissions) {
    // Replaces the whole map, so a permission missing from the new one is no longer granted.
    m_permissions = p_permissions;
}

void PlatformFacebook::callPage(const std::string& p_function, const std::vector<std::string>& p_texts) {
    std::vector<std::string> arguments;
    arguments.reserve(p_texts.size());
    // The bridge is given JSON texts, not raw ones: Hello goes out as "Hello" with its quotes, and
    // quotes inside a title are escaped.
    for (const std::string& text : p_texts) arguments.push_back(base::json::dump(base::json::Json(text)));
    m_page->call(p_function, arguments);
}

void PlatformFacebook::toJsPermission(const std::string& p_permission, PermissionCallback p_callback) {
    callPage("fromAsPermission", {p_permission});
    m_pendingPermission = std::move(p_callback);
}

void PlatformFacebook::toJsInvite(const std::string& p_userIds, const std::string& p_title,
                                  const std::string& p_message) {
    // The player's id travels as a fourth argument, after the three texts of the dialog.
    callPage("fromAsInvite", {p_userIds, p_title, p_message, Session::PID()});
}

void PlatformFacebook::toJsRequest(const std::string& p_userIds, const std::string& p_title,
                                   const std::string& p_message) {
    callPage("fromAsRequest", {p_userIds, p_title, p_message});
}

void PlatformFacebook::toJsGifts(const std::string& p_userIds, const std::string& p_title,
                                 const std::string& p_message) {
    callPage("fromAsGifts", {p_userIds, p_title, p_message, PlatformSettings::giftObjectId()});
}

void PlatformFacebook::toJsInvitableFriends() { callPage("fromAsInvitableFriends", {}); }

void PlatformFacebook::onPageCall(const std::string& p_name, const std::vector<std::string>& p_arguments) {
    if (m_destroyed) return;
    if (p_name == "toAsInvitableFriends") onInvitableFriends(p_arguments);
    if (p_name == "toAsPermissions") onPermissions(p_arguments);
    if (p_name == "toAsPublishToFb") onPublish(p_arguments);
    // The answers of the invite, request and gift dialogs, window focus and the
    // like-us box change nothing.
}

void PlatformFacebook::onInvitableFriends(const std::vector<std::string>& p_arguments) {
    const base::json::Json answer = argument(p_arguments, 0);
    // The previous friends go even if this answer is an error or has no data array; listeners are
    // still called then, with an empty list.
    m_invitable.clear();
    const base::json::Json* data = base::json::find(answer, "data");
    if (data != nullptr && data->is_array() && base::json::find(answer, "error") == nullptr) {
        for (const base::json::Json& entry : *data) {
            auto one = base::makeOwned<Friend>();
            one->name = base::json::text(entry, "name");
            one->fbid = base::json::text(entry, "id");
            m_invitable.push_back(std::move(one));
        }
    }
    FriendList list(m_invitable.begin(), m_invitable.end());
    m_signalOnInvitableFriends.dispatch(list);
}

void PlatformFacebook::onPermissions(const std::vector<std::string>& p_arguments) {
    const base::json::Json answer = argument(p_arguments, 0);
    // An unreadable answer leaves both the known permissions and the pending callback as they
    // were.
    if (answer.is_null()) return;
    std::map<std::string, std::string> permissions;
    // A readable answer without a data array gives an empty map, which withdraws all permissions.
    // An entry with permission "user_friends" and status "granted" makes
    // hasPermission("user_friends") true; if a name comes twice, the later entry wins.
    if (const base::json::Json* data = base::json::find(answer, "data"); data != nullptr && data->is_array()) {
        for (const base::json::Json& entry : *data) {
            permissions[base::json::text(entry, "permission")] = base::json::text(entry, "status");
        }
    }
    m_permissions = std::move(permissions);
    // The new permissions are stored first, so the callback already sees them. It is taken out of
    // the field before it runs, so a request made inside it can store its own callback without
    // losing it. It runs for a refusal too, and has to check the permission itself.
    const PermissionCallback callback = std::exchange(m_pendingPermission, {});
    callback.run();
}

void PlatformFacebook::onPublish(const std::vector<std::string>& p_arguments) {
    const base::json::Json answer = argument(p_arguments, 0);
    const PermissionCallback callback = std::exchange(m_pendingPermission, {});
    // Any result other than 1 drops the callback without running it, as the field has already been
    // emptied.
    if (base::json::integer(answer, "result") == 1) callback.run();
}

void PlatformFacebook::_destroy() {
    m_signalOnInvitableFriends.removeAll();
    m_pendingPermission = {};
    m_invitable.clear();
    iPlatform::_destroy();
}

}  // namespace core
