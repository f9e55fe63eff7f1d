/*
 * Takes the start-up from the local store through the server's connect to a finished
 * initialisation. connectStage sends the request; onConnect keeps the session values from the
 * reply, takes over the server's progress and settings, and then asks for the friends. Without a
 * network, or when the reply is empty or its load is refused, onConnectionLost ends the start-up
 * on the local progress instead. m_waitingForConnect lets each wait finish once, and
 * m_waitingForLoad tells whether the reply may replace local data. Parts of the host may be absent
 * and finishing may tear it down, hence the repeated checks.
 */
#include "core/ServerHandshake.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "core/Application.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/ErrorScreen.h"
#include "core/LocalizationSystem.h"
#include "core/OutsideText.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/Version.h"
#include "core/friends/Friends.h"
#include "core/gui/iGuiSystem.h"
#include "core/iGameSystem.h"
#include "core/iProgressSystem.h"
#include "core/iStartupHost.h"
#include "core/login/FacebookSession.h"
#include "core/login/FacebookSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/server/ServerValues.h"
#include "core/server/stats/iStatsSystem.h"
#include "core/server/tracking/DeviceInfo.h"
#include "runtime/Device.h"

namespace core {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* CONNECT_ACTION = "app:connect";
// The members of the server's copy of the progress; a `load` without any of
// them brings no progress.
constexpr const char* PROGRESS_KEYS[] = {"min_version", "version",    "energy_1", "free_turn_cooldown",
                                         "wheel_spin",  "last_level", "heroes",   "boosts",
                                         "resources",   "boxes",      "powerups", "daily",
                                         "rewards",     "cards",      "levels",   "metadata"};

}  // namespace

void ServerHandshake::connectStage() {
    // The local progress must be in place before the connect, which exports it into the request,
    // and it is what the game falls back on when no answer comes.
    if (m_host.progress() != nullptr) m_host.progress()->loadFromLocalStore();
    const std::string userId = FacebookSession::fb_uid();
    // The canvas build connects only with the page's social-network user;
    // without one the start-up finishes at once.
    if (Platform::IS_PLATFORM_FB() && userId.empty()) {
        m_host.markStarted();
        m_host.finishInitializing();
    } else {
        if (m_host.guiSystem()) m_host.guiSystem()->onStartConnecting();
        Duration::start("connect");
        Application::reportStage(m_host.stats(), "connect", true);
        // Must come before connect: without a network, connect runs through onConnectionLost to
        // finishInitializing before it returns.
        m_host.markStarted();
        // The canvas player is known by the social id alone.
        const std::string pid = Platform::IS_PLATFORM_FB() ? "" : Session::PID();
        const std::string did = Platform::IS_PLATFORM_FB() ? "" : Session::DEVICE_ID().value_or("");
        connect(Session::platform(), pid, did, userId, FacebookSession::fb_token(), Session::token(), true);
    }
    // Either branch may already have finished the initialisation, and the host may have been torn
    // down by it.
    if (m_host.tornDown()) return;
    if (m_host.network()) {
        m_host.network()->setFlyerPlayerID(Session::PID());
        m_host.network()->startFlyer();
    }
}

Json ServerHandshake::capabilities() const {
    const runtime::SystemInfo& system = m_host.device().system();
    // All keys exist from the start. Those that only the stats system can fill begin as null and
    // stay so when there is no such system or it does not know the value.
    Json capabilities{{"dpi", system.dpi},
                      {"resolution_x", system.screenWidth},
                      {"resolution_y", system.screenHeight},
                      {"language", nullptr},
                      {"exact_platform", Application::extractExactPlatform()},
                      {"device", Application::extractDevice()},
                      {"client_version", CLIENT_VERSION},
                      {"device_manufacturer", nullptr},
                      {"device_brand", nullptr},
                      {"device_model", nullptr},
                      {"device_name", nullptr},
                      {"os_name", nullptr},
                      {"os_version", nullptr},
                      {"davlik_heapsize", nullptr}};
    if (m_host.stats() == nullptr) return capabilities;
    // Unknown properties travel as null, never as "".
    const DeviceInfo& info = m_host.stats()->deviceInfo();
    auto put = [&](const char* p_key, const std::optional<std::string>& p_value) {
        if (p_value) capabilities[p_key] = *p_value;
    };
    put("language", info.language());
    put("device_manufacturer", info.productManufacturer());
    put("device_brand", info.productBrand());
    put("device_model", info.productModel());
    put("device_name", info.productName());
    put("os_name", info.osName());
    put("os_version", info.osVersion());
    put("davlik_heapsize", info.dalvikHeapsize());
    return capabilities;
}

void ServerHandshake::connect(const std::string& p_platform, const std::string& p_pid, const std::string& p_did,
                              const std::string& p_fbid, const std::string& p_accessToken,
                              const std::string& p_sessionToken, bool p_withLoad) {
    // Without a load the progress member is an empty object, so a plain reconnect uploads no
    // progress. first_time is 1 only when the store flag reads "1" and the platform is "device";
    // the flag alone is not enough.
    Json data{
        {"progress", p_withLoad && m_host.progress() != nullptr ? m_host.progress()->exportData() : Json::object()},
        {"platform", p_platform},
        {"pid", p_pid},
        {"session", p_sessionToken},
        {"did", p_did},
        {"fbid", p_fbid},
        {"access_token", p_accessToken},
        {"with_load", p_withLoad ? 1 : 0},
        {"load_from_fb", FacebookSession::fb_linked() ? 1 : 0},
        {"capabilities", capabilities()},
        {"first_time", Session::store_initialized() == "1" && p_platform == "device" ? 1 : 0},
        {"lang", m_host.localization() ? m_host.localization()->current_lang() : "EN"}};
    // Both flags are set before anything is sent, because the branch without a network calls
    // onConnectionLost at once, and that finishes the start-up only while m_waitingForConnect is
    // true.
    m_waitingForLoad = p_withLoad;
    m_waitingForConnect = true;
    if (!m_host.network()) {
        // No game-server client: the game runs from the local store.
        onConnectionLost(true);
        return;
    }
    m_host.network()->addAction(CONNECT_ACTION, data).addOnce(this, &ServerHandshake::onConnect);
}

void ServerHandshake::onConnect(const Json& p_reply) {
    Debug::info("[Appl] onConnect()");
    Duration::end("connect");
    Application::reportStage(m_host.stats(), "connect", false);
    // An answer that carries nothing for the connect counts as no answer.
    if (!p_reply.is_object() || p_reply.empty()) {
        Debug::warning("[Appl] the connect reply is empty; playing on the local progress");
        onConnectionLost(true);
        return;
    }
    const Json load = p_reply.value("load", Json());
    // A load object must carry result 1, otherwise the whole reply is dropped before any session
    // value is kept. A reply with no load object passes: its token and pid are still used, and the
    // lack of progress is reported further down.
    if (load.is_object() && base::json::toInt(load.value("result", Json())) != 1) {
        onConnectionLost(true);
        return;
    }
    // Each value kept from the reply is first bounded; what is out of bounds is dropped with a warning.
    if (p_reply.contains("token")) {
        if (auto token = ServerValues::text(p_reply["token"], "token", ServerValues::MAX_TOKEN_CHARS)) {
            Session::setToken(*token);
        }
    }
    if (p_reply.contains("pid")) {
        if (auto pid = ServerValues::playerId(p_reply["pid"], "pid")) Session::setPID(*pid);
    }
    // Has to follow the pid above: a device without an id of its own takes the player id,
    // including one this reply has just assigned.
    if (Session::DEVICE_ID().value_or("").empty()) Session::setDEVICE_ID(Session::PID());
    m_host.startPushSystem();
    if (p_reply.contains("fresh_desk") && p_reply["fresh_desk"].is_object()) {
        const Json& desk = p_reply["fresh_desk"];
        if (auto url = ServerValues::address(desk.value("url", Json("")), "fresh_desk.url")) {
            Session::setFresh_desk_url(*url);
        }
        if (desk.contains("data") && desk["data"].is_object()) Session::setFresh_desk_data(desk["data"]);
    }
    if (load.is_object()) {
        if (load.contains("user_type")) {
            if (auto type = ServerValues::text(load["user_type"], "user_type", ServerValues::MAX_USER_TYPE_CHARS)) {
                Session::setUser_type(*type);
            }
        }
        if (load.contains("rate")) {
            if (auto rate = ServerValues::rate(load["rate"], "rate")) Session::setUser_rate(*rate);
        }
        // Assigned in every case, so a missing or rejected address clears the earlier avatar
        // instead of keeping it.
        FacebookSession::avatar = ServerValues::address(load.value("avatar", Json("")), "avatar").value_or("");
        const Json game = load.value("game", Json());
        // Null stands for "no linked player", whether the game object is missing, is not an object
        // or holds no pid_fb. In that case the stored id becomes empty and, outside the canvas
        // build, the link flag is cleared.
        const Json linkedPid = game.is_object() ? game.value("pid_fb", Json()) : Json();
        FacebookSession::setFb_pid(linkedPid.is_null() ? "" : ServerValues::playerId(linkedPid, "pid_fb").value_or(""));
        // The canvas player is always logged in to the social network.
        FacebookSession::setFb_linked(!linkedPid.is_null() || Platform::IS_PLATFORM_FB());
        // A login on this device that the server knows no linked player for is ended, so the two
        // sides agree again.
        if (m_host.fbManager() && m_host.fbManager()->logged() && linkedPid.is_null()) {
            m_host.fbManager()->fbLogoutClick();
        }
    }
    Debug::info("[Appl] connected, PID: " + Session::PID());
    if (m_host.gameSystem()) m_host.gameSystem()->onConnect();
    // Everything in this block belongs to a start-up still waiting. A reply to a later reconnect
    // finds the flag cleared: it renews the session values and the friends but leaves progress and
    // settings alone.
    if (m_waitingForConnect) {
        m_waitingForConnect = false;
        if (m_waitingForLoad) {
            m_waitingForLoad = false;
            loadServerProgress(load);
            if (m_host.gameSystem()) m_host.gameSystem()->onLoadProgress();
            const Json settings = load.is_object() ? load.value("settings", Json()) : Json();
            // Null also covers a reply without a load object; the settings already in use then
            // stay.
            if (settings.is_null()) {
                Debug::error("zo servera prisiel prazdny settings!");
            } else if (m_host.progress() != nullptr) {
                try {
                    m_host.progress()->loadSettings(ServerValues::settings(settings, m_host.progress()->settings()));
                } catch (const std::exception& e) {
                    ErrorScreen::showError(std::string("loadSettings: ") + e.what());
                    // Leaves before finishInitializing and the friends request, so the start-up
                    // stops at the error screen. A failure inside loadServerProgress is shown too,
                    // but does not stop the steps after it.
                    return;
                }
            }
            if (m_host.friends()) {
                m_host.friends()->parse_not_installed(load.is_object() ? load.value("friends_not_installed", Json())
                                                                       : Json());
            }
            if (m_host.progress() != nullptr) m_host.progress()->onServerConnect(p_reply);
        }
        // Stands outside the load branch, so a waited connect that asked for no load finishes the
        // start-up as well.
        m_host.finishInitializing();
    }
    if (m_host.tornDown() || !m_host.network()) return;
    m_host.network()->addAction("game:act_get_friends", Json::object()).addOnce(this, &ServerHandshake::onGetFriends);
}

void ServerHandshake::loadServerProgress(const Json& p_load) {
    // The server's copy is the reply's `load` itself, in the form of the export.
    const bool carriesProgress =
        p_load.is_object() && std::any_of(std::begin(PROGRESS_KEYS), std::end(PROGRESS_KEYS),
                                          [&](const char* p_key) { return p_load.contains(p_key); });
    // One known member is enough. A load of {"result": 1, "user_type": "a"} has none and is turned
    // away, while {"result": 1, "heroes": {}} goes on to the steps below.
    if (!carriesProgress) {
        // Anything else would read as a new player's progress and replace the player's own.
        Debug::error("zo servera prisiel prazdny progres!");
        return;
    }
    if (m_host.progress() == nullptr) return;
    try {
        // The reply reaches the progress only through progressCopy, which also gets the local
        // export and the server time, and then checkedServerCopy. If either throws, loadProgress
        // is not called and the local progress stays as it was.
        const Json copy =
            ServerValues::progressCopy(p_load, m_host.progress()->exportData(), NetworkSystem::server_time_fake());
        m_host.progress()->loadProgress(m_host.progress()->checkedServerCopy(copy));
    } catch (const std::exception& e) {
        ErrorScreen::showError(std::string("loadProgress: ") + e.what());
    } catch (...) {
        ErrorScreen::showError("loadProgress: unknown error");
    }
}

void ServerHandshake::onGetFriends(const Json& p_reply) {
    // A reply without the list hands null to the parser. The interface is told afterwards, so that
    // it finds the friends already parsed.
    if (m_host.friends()) m_host.friends()->parse(p_reply.value("friends", Json()), m_host.avatarGraphics());
    if (m_host.guiSystem()) m_host.guiSystem()->onGetFriends();
}

void ServerHandshake::onConnectionLost(bool p_changed) {
    // The flag is cleared before finishing, so a wait ends here at most once. A later loss, or one
    // with p_changed false, only informs the game system.
    if (m_waitingForConnect && p_changed) {
        m_waitingForConnect = false;
        Duration::end("connect");
        Application::reportStage(m_host.stats(), "connect", false);
        m_host.finishInitializing();
    }
    if (m_host.gameSystem() && !m_host.tornDown()) m_host.gameSystem()->onConnectionLost();
}

void ServerHandshake::onServerError(const std::string& p_message) {
    // The message quotes the reply's own text.
    Debug::warning("[Appl] server error: " + quoteOutside(p_message));
    // When an update is needed, no reconnect is tried and the loss is not reported; the game
    // system is only told to go on as after a load.
    if (Session::needUpdate()) {
        if (m_host.gameSystem()) m_host.gameSystem()->onLoadProgress();
        return;
    }
    if (!Platform::IS_PLATFORM_FB() && m_host.network()) {
        m_host.network()->reset_last_packet();
        // Traced for an error during start-up: the flag is true and saved, connect sets it again
        // and clears m_waitingForLoad, the saved value returns, and onConnectionLost finishes the
        // start-up. The reconnect's reply then finds the flag false. For an error during play the
        // saved value is false, so the start-up is not finished a second time.
        const bool waiting = m_waitingForConnect;
        // The reconnect names the player by pid, device id and session token alone, with the
        // social id and its token left empty, and asks for no load.
        connect(Session::platform(), Session::PID(), Session::DEVICE_ID().value_or(""), "", "", Session::token(),
                false);
        // The fresh connect must not keep the start-up waiting for its reply.
        m_waitingForConnect = waiting;
    }
    onConnectionLost(true);
}

}  // namespace core
