/*
 * Carries social login, logout, invites and gifts between the phone kit, the canvas page, the game
 * server and the interface. During the start-up a login result only lets the host go on to its
 * connect; once the game has started, it sends the local progress to the server, and the reply may
 * bring progress back. The kit answers through signals, the page through onPageCall, and a desktop
 * with a test identity goes straight to the connected step. The systems are fetched from the host
 * at each use, and most may be absent.
 */
#include "core/SocialActions.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "core/Application.h"
#include "core/Debug.h"
#include "core/LocalizationSystem.h"
#include "core/ServerHandshake.h"
#include "core/Session.h"
#include "core/gui/iGuiSystem.h"
#include "core/iGameSystem.h"
#include "core/iProgressSystem.h"
#include "core/iStartupHost.h"
#include "core/login/FacebookSession.h"
#include "core/login/FacebookSystem.h"
#include "core/platform/Platform.h"
#include "core/platform/PlatformSettings.h"
#include "core/server/NetworkSystem.h"
#include "core/server/ServerValues.h"

namespace core {

namespace {

using Json = nlohmann::ordered_json;

// Items "a" and "b" give "a,b"; an empty list gives "".
std::string joined(const std::vector<std::string>& p_items) {
    std::string out;
    for (const std::string& item : p_items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// The canvas page passes each argument as a JSON text.
std::string pageText(const std::vector<std::string>& p_arguments, std::size_t p_index) {
    // A missing argument gives ""; one that does not parse is treated as a JSON null.
    if (p_index >= p_arguments.size()) return {};
    return base::json::toText(base::json::parse(p_arguments[p_index]).value_or(Json()));
}

}  // namespace

void SocialActions::initFBManager() {
    Debug::info("[Appl] initFBManager");
    // Only the phones have the social network's kit; elsewhere the connect follows at once.
    if (!Session::isMobile() || m_host.fbManager()) {
        m_host.onLoginInitialized();
        return;
    }
    try {
        FacebookSystem& manager =
            m_host.keepFbManager(base::makeOwned<FacebookSystem>(m_host.device().native().socialSdk()));
        // The handlers are added before init, so a signal raised while it runs is not lost.
        manager.signalOnNeedLogin.add(this, &SocialActions::onNeedLogin);
        manager.signalOnLoginSuccess.add(this, &SocialActions::onFBConnected);
        manager.signalOnLoginCanceled.add(this, &SocialActions::onFBCanceled);
        manager.init();
    } catch (const std::exception&) {
        Debug::error("[Appl] error initFBManager");
        // The start-up waits for this call, so a kit that fails must not hold it back.
        m_host.onLoginInitialized();
    }
}

void SocialActions::onNeedLogin() { m_host.onLoginInitialized(); }

void SocialActions::onFBConnected() {
    FacebookSession::setFb_linked(true);
    if (!m_host.started()) {
        m_host.onLoginInitialized();
        return;
    }
    if (!m_host.network()) return;
    // Without a device id an empty text is sent, and without a progress system an empty object.
    Json data{{"pid", Session::PID()},
              {"did", Session::DEVICE_ID().value_or("")},
              {"fbid", FacebookSession::fb_uid()},
              {"token", FacebookSession::fb_token()},
              {"progress", m_host.progress() != nullptr ? m_host.progress()->exportData() : Json::object()}};
    m_host.network()->addAction("game:act_fb_login", data).addOnce(this, &SocialActions::onFBLoginReply);
}

void SocialActions::onFBLoginReply(const Json& p_reply) {
    Debug::info("FB connected");
    const Json linkedPid = p_reply.value("pid_fb", Json());
    // A null linked id, or one that playerId yields nothing for, is stored as "", which replaces
    // any earlier value.
    FacebookSession::setFb_pid(linkedPid.is_null() ? "" : ServerValues::playerId(linkedPid, "pid_fb").value_or(""));
    if (p_reply.contains("rate")) {
        if (auto rate = ServerValues::rate(p_reply["rate"], "rate")) Session::setUser_rate(*rate);
    }
    // The server's progress is handed over before the game system hears of the login and its
    // reward; a reward of exactly 1 counts as granted.
    m_handshake.loadServerProgress(p_reply.value("load", Json()));
    if (m_host.gameSystem())
        m_host.gameSystem()->onConnectFBConfirmed(base::json::toInt(p_reply.value("reward", Json())) == 1);
    if (FacebookSession::waitingForConnect) {
        FacebookSession::waitingForConnect = false;
        FacebookSession::setFb_linked(true);
    }
}

void SocialActions::onFBLogin() {
    // Marks a login the player asked for; onFBLoginReply clears it.
    FacebookSession::waitingForConnect = true;
    if (!Session::isMobile()) {
        runtime::iPageBridge& page = m_host.device().native().pageBridge();
        if (Platform::IS_PLATFORM_FB()) {
            // Without the page nothing will answer: the interface must not wait for it.
            if (!page.available() || !page.call(Application::PAGE_ASK_LOGIN, {})) onFBCanceled();
        } else if (const auto identity = PlatformSettings::desktopIdentity()) {
            // With no kit to ask, the desktop signs in with its test account.
            FacebookSession::setFb_token(identity->token);
            FacebookSession::setFb_uid(identity->userId);
            FacebookSession::setFb_name(identity->name);
            // The token and user id must be set by now, because onFBConnected puts both in its
            // request.
            onFBConnected();
        } else {
            // Nothing will answer: the interface must not wait for it.
            Debug::info("[Appl] social login is not available on this device");
            onFBCanceled();
        }
    }
    // On phones this starts the kit's login, which answers through the signals connected in
    // initFBManager.
    if (m_host.fbManager() && !m_host.tornDown()) m_host.fbManager()->fbConnectClick();
}

void SocialActions::onFBCanceled() {
    if (m_host.gameSystem()) m_host.gameSystem()->onFBCanceled();
}

void SocialActions::onPageCall(const std::string& p_name, const std::vector<std::string>& p_arguments) {
    if (p_name != Application::PAGE_LOGIN || m_host.tornDown()) return;
    onPageLogin(pageText(p_arguments, 0), pageText(p_arguments, 1));
}

void SocialActions::onPageLogin(const std::string& p_userId, const std::string& p_token) {
    FacebookSession::pageLogin(p_userId, p_token);
    // A page that logs its user in while the game still loads: the start-up's
    // own connect carries that user, with the progress it has loaded by then;
    // before it the progress is not even made, so there is none to send.
    if (m_host.started()) {
        // The player and device ids are left empty, so the user id and access token name the
        // player; the final true asks for the server's progress.
        m_handshake.connect(Session::platform(), "", "", p_userId, p_token, Session::token(), true);
    }
    if (m_host.guiSystem() && !m_host.tornDown()) m_host.guiSystem()->onConnectFBConfirmed(false);
}

void SocialActions::onFBLogout() {
    if (m_host.fbManager()) m_host.fbManager()->fbLogoutClick();
    // The session is cleared before refreshFBState, so the interface is refreshed from the
    // logged-out state.
    FacebookSession::logout();
    if (m_host.gameSystem()) m_host.gameSystem()->refreshFBState();
    if (!Platform::IS_PLATFORM_FB() && m_host.network()) {
        m_host.network()->addAction("game:act_fb_logout",
                                    Json{{"pid", Session::PID()}, {"did", Session::DEVICE_ID().value_or("")}});
    }
}

void SocialActions::onInvite(const std::vector<std::string>& p_ids) {
    // The kit's invite takes no ids; the chosen friends are passed on only to the platform's
    // dialog.
    if (m_host.fbManager()) {
        m_host.fbManager()->appInvite();
        return;
    }
    if (m_host.platform()) {
        m_host.platform()->dialogInvite(joined(p_ids), LocalizationSystem::trans("main214"),
                                        LocalizationSystem::trans("main215"));
    }
}

void SocialActions::onSendGifts(const std::vector<std::string>& p_fbIds, const std::vector<std::string>& p_pids) {
    // With no social ids the kit is passed over and the platform's dialog, if there is one, opens
    // with an empty list.
    if (m_host.fbManager() && !p_fbIds.empty()) {
        m_host.fbManager()->sendGifts(p_fbIds);
    } else if (m_host.platform()) {
        m_host.platform()->dialogGifts(joined(p_fbIds), LocalizationSystem::trans("main212"),
                                       LocalizationSystem::trans("main213"));
    }
    // The server gets the game's player ids, not the social ones, whichever way was taken above
    // and without waiting for its outcome.
    if (m_host.network()) m_host.network()->addAction("game:act_send_gifts", Json{{"friends", joined(p_pids)}});
}

}  // namespace core
