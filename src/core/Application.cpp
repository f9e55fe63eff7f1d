#include "core/Application.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "EmbeddedFiles.h"
#include "base/Json.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/ErrorScreen.h"
#include "core/Renderer.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/Version.h"
#include "core/iProgressSystem.h"
#include "core/login/FacebookSession.h"
#include "core/platform/AppsFlyerSystem.h"
#include "core/platform/AuthDeviceId.h"
#include "core/render/RenderSystem.h"
#include "core/render/dummy/DummyRenderSystem.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "core/server/stats/iStatsSystem.h"
#include "core/server/tracking/DeviceInfo.h"

namespace core {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* CONNECT_ACTION = "app:connect";

// The music and jingles, then the effects before the chain sounds.
constexpr const char* SOUNDS_BEFORE_CHAIN[] = {"mus_intro",
                                               "mus_level_01",
                                               "mus_level_fail_01",
                                               "mus_level_fail_buy_moves_01",
                                               "mus_level_win_01",
                                               "mus_level_win_use_moves_01",
                                               "mus_menu_01",
                                               "sfx_enemy_die_voice_01",
                                               "sfx_enemy_hit_voice_01",
                                               "sfx_enemy_shield_hit_01",
                                               "sfx_enemy_spit_slime_01",
                                               "sfx_enemy_spit_eggs_01",
                                               "sfx_enemy_transform_01",
                                               "sfx_object_bonus_drop_01",
                                               "sfx_object_bonus_drop_glass_01",
                                               "sfx_object_bonus_unlock_large_01",
                                               "sfx_object_bonus_unlock_medium_01",
                                               "sfx_object_bonus_unlock_small_01",
                                               "sfx_object_bonus_take_01",
                                               "sfx_obstacle_hit_01",
                                               "sfx_shuffle_moves_01",
                                               "sfx_ui_button_click_01",
                                               "sfx_ui_good_job_male_01",
                                               "sfx_ui_good_job_kids_01",
                                               "sfx_ui_hero_upgrade_01",
                                               "sfx_ui_level_new_01",
                                               "sfx_ui_level_win_move_swoosh_01",
                                               "sfx_ui_pop_up_01",
                                               "sfx_ui_pop_out_01"};
constexpr const char* SOUNDS_AFTER_CHAIN[] = {"sfx_unit_connect_multiplier_01", "sfx_unit_pt_attack_01",
                                              "sfx_boost_boom_long_01", "sfx_unit_die_01", "sfx_enemy_eggs_die_01"};

std::string joined(const std::vector<std::string>& p_items) {
    std::string out;
    for (const std::string& item : p_items) out += (out.empty() ? "" : ",") + item;
    return out;
}

bool isOne(const Json& p_value) { return base::json::toInt(p_value) == 1; }

// The canvas page passes each argument as a JSON text.
std::string pageText(const std::vector<std::string>& p_arguments, std::size_t p_index) {
    if (p_index >= p_arguments.size()) return {};
    return base::json::toText(base::json::parse(p_arguments[p_index]).value_or(Json()));
}

bool isCanvas() { return Session::platform() == Platform::FACEBOOK; }

}  // namespace

Application::Application(runtime::iDevice& p_device) : m_device(p_device) {
    s_system = p_device.system();
    m_appTimer = base::makeOwned<AppTimer>(p_device.clock());
    m_appTimer->init();
    m_appTimer->start();
    // The first listener, so the last one called on every tick.
    m_appTimer->s_onTick().add(this, &Application::onTick);
}

Application::~Application() = default;

void Application::reportStage(iStatsSystem* p_stats, const std::string& p_stage, bool p_start) {
    if (p_stats == nullptr) return;
    p_stats->addStats(
        "stats:act_client",
        Json{
            {"action", "ui"},
            {"data",
             {{"stage_category", "load"}, {"stage_id", 0}, {"action", p_stage}, {"type", p_start ? "start" : "end"}}}});
}

std::string Application::extractExactPlatform() {
    if (s_system.runtimeVersion.starts_with("AND")) return "android";
    if (s_system.runtimeVersion.starts_with("IOS")) return "ios";
    const std::string& platform = Session::platform();
    if (platform == "facebook" || platform == "portal" || platform == "localhost") return platform;
    return "desktop";
}

std::string Application::extractDevice() {
    const bool mobile = s_system.runtimeVersion.starts_with("AND") || s_system.runtimeVersion.starts_with("IOS");
    if (!mobile) return "desktop";
    // A device that reports no density cannot be measured: a phone, as most are.
    if (s_system.dpi <= 0) return "mobile";
    const double shortSide = std::min(s_system.screenWidth, s_system.screenHeight);
    return shortSide / s_system.dpi > TABLET_INCHES ? "tablet" : "mobile";
}

std::string Application::chooseLanguage() const {
    const std::vector<std::string>& preferred = m_device.system().languages;
    const std::string language =
        preferred.empty() ? "EN" : LocalizationSystem::codeForDeviceLanguage(preferred.front());
    const std::string saved = Session::getS("settings");
    if (saved.empty()) return language;
    // Settings an older build or a broken write left unreadable count as none.
    const Json settings = Json::parse(saved, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        Debug::warning("[Appl] saved settings are unreadable; using the device language");
        return language;
    }
    const std::string lang = base::json::toText(settings.value("lang", Json()));
    return lang.empty() ? language : lang;
}

void Application::init(Setup p_setup) {
    Debug::info("[Appl] Application.init()");
    m_setup = std::move(p_setup);
    m_initialized = false;
    m_waitingForConnect = false;
    m_waitingForLoad = false;
    Debug::setPlatformSource(&Application::extractExactPlatform);

    runtime::iPageBridge& page = m_device.native().pageBridge();
    if (page.available()) {
        page.addCallback(PAGE_LOGIN);
        page.signalOnCall.add(this, &Application::onPageCall);
    }
    m_services.device = &m_device;
    m_services.parameters = &m_setup.parameters;
    m_services.renderer = m_setup.renderer;
    m_services.stats = m_setup.stats;
    m_services.displayList = &m_device.displayList();
    if (m_setup.renderer != nullptr) m_services.screen = m_setup.renderer->screen();

    m_sounds = base::makeOwned<SoundsSystem>(m_device.sound());
    m_sounds->init();
    m_services.sounds = m_sounds.get();

    if (m_setup.classes.definitions) m_definitions = m_setup.classes.definitions(m_device);
    m_services.definitions = m_definitions.get();

    if (Switches::isGRAPHIC_ON) {
        m_renderSystem = base::makeOwned<RenderSystem>();
    } else {
        m_renderSystem = base::makeOwned<DummyRenderSystem>();
    }
    m_renderSystem->init();
    m_services.renderSystem = m_renderSystem.get();
    m_avatars = std::make_unique<AvatarGraphics>(*m_renderSystem);

    m_sounds->signalOnToggle.add(this, &Application::onSoundToggle);
    m_started = false;

    if (m_setup.renderer != nullptr) m_setup.renderer->createBasicContainers(*m_renderSystem);

    m_localization = base::makeOwned<LocalizationSystem>(
        m_setup.classes.texts ? m_setup.classes.texts : LocalizationSystem::FileLookup(&embeddedFile));
    m_localization->load(chooseLanguage());
    m_services.localization = m_localization.get();

    m_network = base::makeOwned<NetworkSystem>(
        m_setup.stats, m_device.http(), m_device.clock(),
        std::make_unique<AppsFlyerSystem>(m_setup.stats, m_device.native().attribution()));
    m_services.network = m_network.get();
    m_friends = base::makeOwned<Friends>();
    m_services.friends = m_friends.get();
    m_platform = base::makeOwned<Platform>(*m_friends, m_device.native().pageBridge());
    m_services.platform = m_platform.get();
    m_ads = base::makeOwned<VideoOffAdsSystem>();
    m_ads->init();
    m_services.ads = m_ads.get();

    m_particleNode = base::makeOwned<NodeOstrel>();
    m_particles = m_particleNode->content()->addComponent<GParticlesComponent>();
    m_services.particles = m_particles.get();
    if (m_setup.renderer != nullptr && m_setup.renderer->effectsContainer() != nullptr) {
        m_setup.renderer->effectsContainer()->add(m_particleNode.get());
    }

    if (m_setup.classes.gui) {
        m_guiSystem = m_setup.classes.gui();
        m_guiSystem->initialize(m_services);
        m_guiSystem->signalOnFBLogin().add(this, &Application::onFBLogin);
        m_guiSystem->signalOnFBLogout().add(this, &Application::onFBLogout);
        m_guiSystem->signalOnReset().add(this, &Application::onReset);
        m_guiSystem->signalOnInvite().add(this, &Application::onInvite);
        m_guiSystem->signalOnSendGifts().add(this, &Application::onSendGifts);
        m_guiSystem->signalShowIntro().add(this, &Application::onGuiShowIntro);
    }

    if (m_network) {
        m_network->init(m_setup.serverAddress, BUILD_VERSION);
        m_network->signalOnError.add(this, &Application::onServerError);
        m_network->signalConnectionLost.add(this, &Application::onConnectionLost);
    }

    if (m_setup.stats != nullptr) m_setup.stats->addLoginStats();

    std::string deviceId;
    try {
        deviceId = AuthDeviceId::getDeviceId().value_or("");
    } catch (const std::exception& e) {
        Debug::warning(std::string("[Appl] the device id could not be read: ") + e.what());
    }
    Session::setDEVICE_ID(deviceId);
    Debug::info("[Appl] detected device ID: " + deviceId);

    if (m_services.screen != nullptr) m_setup.renderer->screen()->s_onResize.add(this, &Application::onResize);
    onResize();
    m_device.stage().signalOnActivate.add(this, &Application::onActivate);
    m_device.stage().signalOnDeactivate.add(this, &Application::onDeactivate);

    if (m_setup.classes.game) {
        m_gameSystem = m_setup.classes.game();
        if (!m_guiSystem) Debug::warning("[Appl] no GUI system: levels play only without a window");
        m_gameSystem->initSystem(m_setup.parameters, m_guiSystem.get(), m_services);
        m_gameSystem->signalOnReset().add(this, &Application::onReset);
        m_gameSystem->signalOnVideo().add(this, &Application::onVideo);
        m_gameSystem->signalOnPackageConsumed().add(this, &Application::onPackageConsumed);
        m_progress = m_gameSystem->progress();
        if (m_setup.stats != nullptr && m_progress != nullptr) m_setup.stats->setProgress(m_progress);
    }
}

void Application::loadSounds() {
    auto add = [this](const std::string& p_file, const std::string& p_id) {
        m_sounds->loadAsset(std::string(SOUNDS_FOLDER) + p_file + ".mp3", p_id);
    };
    for (const char* id : SOUNDS_BEFORE_CHAIN) add(id, id);
    for (int n = 1; n <= CHAIN_SOUNDS; ++n)
        add(fmt::format("sfx_unit_connect_{:02}", n), fmt::format("unitconnect{}", n));
    for (const char* id : SOUNDS_AFTER_CHAIN) add(id, id);
    m_sounds->s_onInitialized.add(this, [] { Debug::info("[Sound] sounds loaded"); });
    m_sounds->load();
}

void Application::loadDefinitions() {
    if (!m_definitions) {
        // Without the game data nothing waits for its files.
        onDefinitionsLoaded();
        return;
    }
    m_definitions->signalOnDefinitionsLoaded().add(this, &Application::onDefinitionsLoaded);
    m_definitions->init(Switches::AB ? m_setup.definitionsAddress + "B/" : m_setup.definitionsAddress);
}

void Application::onDefinitionsLoaded() {
    Duration::end("loadDefinitions");
    reportStage(m_setup.stats, "definitions", false);
    signalOnDefinitionsLoaded.dispatch();
    Debug::info("[Appl] all loaded");
    Duration::print("all loaded");
    m_appTimer->s_onTick().add(m_sounds.get(), &SoundsSystem::onTick);
    m_init_progress = true;
}

void Application::onTick(int p_milliseconds) {
    if (m_initFBManager) {
        m_initFBManager = false;
        Debug::info("[Appl] start init FB manager");
        Duration::start("initFBManager");
        initFBManager();
        Duration::end("initFBManager");
    }
    if (m_init_gui) {
        m_init_gui = false;
        Debug::info("[Appl] init develop screen");
        if (m_gameSystem) m_gameSystem->onAllLoaded();
        m_initFBManager = true;
    }
    if (m_init_progress) {
        m_init_progress = false;
        Duration::print("[Appl] init progress");
        if (m_gameSystem) m_gameSystem->initProgress();
        m_init_gui = true;
    }
    if (m_connect) {
        m_connect = false;
        connectStage();
    }
    // The handlers above may have restarted or destroyed the application.
    if (isDestroyed()) return;
    if (m_started) {
        if (m_network) m_network->onTick(p_milliseconds);
        if (m_initialized) {
            if (m_progress != nullptr) m_progress->onTick(p_milliseconds);
            if (m_gameSystem) m_gameSystem->onUpdate(p_milliseconds);
            if (GParticlesComponent* particles = m_particles.live()) particles->update(p_milliseconds);
            if (m_renderSystem) m_renderSystem->update(p_milliseconds);
        }
    }
    if (m_gameSystem) m_gameSystem->onTick(p_milliseconds);
    if (m_definitions) m_definitions->onTick();
}

void Application::initFBManager() {
    Debug::info("[Appl] initFBManager");
    // Only the phones have the social network's kit; elsewhere the connect follows at once.
    if (!Session::isMobile() || m_fbManager) {
        onLoginInitialized();
        return;
    }
    try {
        m_fbManager = base::makeOwned<FacebookSystem>(m_device.native().socialSdk());
        m_fbManager->signalOnNeedLogin.add(this, &Application::onLoginInitialized);
        m_fbManager->signalOnLoginSuccess.add(this, &Application::onFBConnected);
        m_fbManager->signalOnLoginCanceled.add(this, &Application::onFBCanceled);
        m_fbManager->init();
    } catch (const std::exception&) {
        Debug::error("[Appl] error initFBManager");
        onLoginInitialized();
    }
}

void Application::onLoginInitialized() {
    if (m_started) return;
    m_connect = true;
    Duration::end("======== 0.8");
    Duration::start("======== 0.9");
    setTargetBar(0.9);
}

void Application::onFBConnected() {
    FacebookSession::setFb_linked(true);
    if (!m_started) {
        onLoginInitialized();
        return;
    }
    if (!m_network) return;
    Json data{{"pid", Session::PID()},
              {"did", Session::DEVICE_ID().value_or("")},
              {"fbid", FacebookSession::fb_uid()},
              {"token", FacebookSession::fb_token()},
              {"progress", m_progress != nullptr ? m_progress->exportData() : Json::object()}};
    m_network->addAction("game:act_fb_login", data).addOnce(this, &Application::onFBLoginReply);
}

void Application::onFBLoginReply(const Json& p_reply) {
    Debug::info("FB connected");
    FacebookSession::setFb_pid(base::json::toText(p_reply.value("pid_fb", Json())));
    if (p_reply.contains("rate")) Session::setUser_rate(base::json::toNumber(p_reply["rate"]));
    if (p_reply.contains("load")) loadServerProgress(p_reply["load"]);
    if (m_gameSystem) m_gameSystem->onConnectFBConfirmed(isOne(p_reply.value("reward", Json())));
    if (FacebookSession::waitingForConnect) {
        FacebookSession::waitingForConnect = false;
        FacebookSession::setFb_linked(true);
    }
}

void Application::connectStage() {
    if (m_progress != nullptr) m_progress->loadFromLocalStore();
    const std::string userId = FacebookSession::fb_uid();
    // The canvas build connects only with the page's social-network user;
    // without one the start-up finishes at once.
    if (isCanvas() && userId.empty()) {
        m_started = true;
        finishInitializing();
    } else {
        if (m_guiSystem) m_guiSystem->onStartConnecting();
        Duration::start("connect");
        reportStage(m_setup.stats, "connect", true);
        m_started = true;
        // The canvas player is known by the social id alone.
        const std::string pid = isCanvas() ? "" : Session::PID();
        const std::string did = isCanvas() ? "" : Session::DEVICE_ID().value_or("");
        connect(Session::platform(), pid, did, userId, FacebookSession::fb_token(), Session::token(), true);
    }
    if (isDestroyed()) return;
    if (m_network) {
        m_network->setFlyerPlayerID(Session::PID());
        m_network->startFlyer();
    }
}

Json Application::capabilities() const {
    const runtime::SystemInfo& system = m_device.system();
    Json capabilities{{"dpi", system.dpi},
                      {"resolution_x", system.screenWidth},
                      {"resolution_y", system.screenHeight},
                      {"language", nullptr},
                      {"exact_platform", extractExactPlatform()},
                      {"device", extractDevice()},
                      {"client_version", CLIENT_VERSION},
                      {"device_manufacturer", nullptr},
                      {"device_brand", nullptr},
                      {"device_model", nullptr},
                      {"device_name", nullptr},
                      {"os_name", nullptr},
                      {"os_version", nullptr},
                      {"davlik_heapsize", nullptr}};
    if (m_setup.stats == nullptr) return capabilities;
    // Unknown properties travel as null, never as "".
    const DeviceInfo& info = m_setup.stats->deviceInfo();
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

void Application::connect(const std::string& p_platform, const std::string& p_pid, const std::string& p_did,
                          const std::string& p_fbid, const std::string& p_accessToken,
                          const std::string& p_sessionToken, bool p_withLoad) {
    Json data{{"progress", p_withLoad && m_progress != nullptr ? m_progress->exportData() : Json::object()},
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
              {"lang", m_localization ? m_localization->current_lang() : "EN"}};
    m_waitingForLoad = p_withLoad;
    m_waitingForConnect = true;
    if (!m_network) {
        // No game-server client: the game runs from the local store.
        onConnectionLost(true);
        return;
    }
    m_network->addAction(CONNECT_ACTION, data).addOnce(this, &Application::onConnect);
}

void Application::onConnect(const Json& p_reply) {
    Debug::info("[Appl] onConnect()");
    Duration::end("connect");
    reportStage(m_setup.stats, "connect", false);
    // An answer that carries nothing for the connect counts as no answer.
    if (!p_reply.is_object() || p_reply.empty()) {
        Debug::warning("[Appl] the connect reply is empty; playing on the local progress");
        onConnectionLost(true);
        return;
    }
    const Json load = p_reply.value("load", Json());
    if (load.is_object() && !isOne(load.value("result", Json()))) {
        onConnectionLost(true);
        return;
    }
    if (p_reply.contains("token")) Session::setToken(base::json::toText(p_reply["token"]));
    if (p_reply.contains("pid")) Session::setPID(base::json::toText(p_reply["pid"]));
    if (Session::DEVICE_ID().value_or("").empty()) Session::setDEVICE_ID(Session::PID());
    if (!m_push) {
        m_push = std::make_unique<PushNotificationSystem>(Switches::isProduction(), m_setup.apiAddress,
                                                          PushServices{m_device.http(), m_device.native().push()});
    }
    if (p_reply.contains("fresh_desk") && p_reply["fresh_desk"].is_object()) {
        const Json& desk = p_reply["fresh_desk"];
        Session::setFresh_desk_url(base::json::toText(desk.value("url", Json())));
        if (desk.contains("data")) Session::setFresh_desk_data(desk["data"]);
    }
    if (load.is_object()) {
        if (load.contains("user_type")) Session::setUser_type(base::json::toText(load["user_type"]));
        if (load.contains("rate")) Session::setUser_rate(base::json::toNumber(load["rate"]));
        FacebookSession::avatar = base::json::toText(load.value("avatar", Json()));
        const Json game = load.value("game", Json());
        const Json linkedPid = game.is_object() ? game.value("pid_fb", Json()) : Json();
        FacebookSession::setFb_pid(base::json::toText(linkedPid));
        // The canvas player is always logged in to the social network.
        FacebookSession::setFb_linked(!linkedPid.is_null() || isCanvas());
        if (m_fbManager && m_fbManager->logged() && linkedPid.is_null()) m_fbManager->fbLogoutClick();
    }
    Debug::info("[Appl] connected, PID: " + Session::PID());
    if (m_gameSystem) m_gameSystem->onConnect();
    if (m_waitingForConnect) {
        m_waitingForConnect = false;
        if (m_waitingForLoad) {
            m_waitingForLoad = false;
            loadServerProgress(load);
            if (m_gameSystem) m_gameSystem->onLoadProgress();
            const Json settings = load.is_object() ? load.value("settings", Json()) : Json();
            if (settings.is_null()) {
                Debug::error("zo servera prisiel prazdny settings!");
            } else if (m_progress != nullptr) {
                try {
                    m_progress->loadSettings(settings);
                } catch (const std::exception& e) {
                    ErrorScreen::showError(std::string("loadSettings: ") + e.what());
                    return;
                }
            }
            if (m_friends)
                m_friends->parse_not_installed(load.is_object() ? load.value("friends_not_installed", Json()) : Json());
            if (m_progress != nullptr) m_progress->onServerConnect(p_reply);
        }
        finishInitializing();
    }
    if (isDestroyed() || !m_network) return;
    m_network->addAction("game:act_get_friends", Json::object()).addOnce(this, &Application::onGetFriends);
}

void Application::loadServerProgress(const Json& p_load) {
    const Json progress = p_load.is_object() ? p_load.value("progress", Json()) : Json();
    if (progress.is_null()) {
        Debug::error("zo servera prisiel prazdny progres!");
        return;
    }
    // Anything but an object would read as a new player's progress and replace the player's own.
    if (!progress.is_object()) {
        Debug::error("[Appl] the server's progress is no object; playing on the local progress");
        return;
    }
    if (m_progress == nullptr) return;
    try {
        m_progress->loadProgress(progress);
    } catch (const std::exception& e) {
        ErrorScreen::showError(std::string("loadProgress: ") + e.what());
    } catch (...) {
        ErrorScreen::showError("loadProgress: unknown error");
    }
}

void Application::onGetFriends(const Json& p_reply) {
    if (m_friends) m_friends->parse(p_reply.value("friends", Json()), m_avatars.get());
    if (m_guiSystem) m_guiSystem->onGetFriends();
}

void Application::finishInitializing() {
    if (m_finished) return;
    m_finished = true;
    Debug::info("[Appl] finishInitializing");
    if (m_initialized) return;
    try {
        Debug::info("[Appl] init tutorial");
        if (m_gameSystem) m_gameSystem->onAppInitialized();
        m_initialized = true;
        if (Switches::isSOLVER && m_gameSystem) m_gameSystem->onSolveStartClick();
    } catch (const std::exception& e) {
        ErrorScreen::showError(std::string("finishInitializing: ") + e.what());
    }
}

void Application::onConnectionLost(bool p_changed) {
    if (m_waitingForConnect && p_changed) {
        m_waitingForConnect = false;
        Duration::end("connect");
        reportStage(m_setup.stats, "connect", false);
        finishInitializing();
    }
    if (m_gameSystem && !isDestroyed()) m_gameSystem->onConnectionLost();
}

void Application::onServerError(const std::string& p_message) {
    Debug::warning("[Appl] server error: " + p_message);
    if (Session::needUpdate()) {
        if (m_gameSystem) m_gameSystem->onLoadProgress();
        return;
    }
    if (!isCanvas() && m_network) {
        m_network->reset_last_packet();
        const bool waiting = m_waitingForConnect;
        connect(Session::platform(), Session::PID(), Session::DEVICE_ID().value_or(""), "", "", Session::token(),
                false);
        // The fresh connect must not keep the start-up waiting for its reply.
        m_waitingForConnect = waiting;
    }
    onConnectionLost(true);
}

void Application::onFBLogin() {
    FacebookSession::waitingForConnect = true;
    if (!Session::isMobile()) {
        runtime::iPageBridge& page = m_device.native().pageBridge();
        if (isCanvas()) {
            // Without the page nothing will answer: the interface must not wait for it.
            if (!page.available() || !page.call(PAGE_ASK_LOGIN, {})) onFBCanceled();
        } else if (DESKTOP_TEST_IDENTITY) {
            // A development desktop logs in with the identity a developer set.
            FacebookSession::setFb_token(DESKTOP_TEST_IDENTITY->token);
            FacebookSession::setFb_uid(DESKTOP_TEST_IDENTITY->userId);
            FacebookSession::setFb_name(DESKTOP_TEST_IDENTITY->name);
            onFBConnected();
        } else {
            // Nothing will answer: the interface must not wait for it.
            Debug::info("[Appl] social login is not available on this device");
            onFBCanceled();
        }
    }
    if (m_fbManager && !isDestroyed()) m_fbManager->fbConnectClick();
}

void Application::onFBCanceled() {
    if (m_gameSystem) m_gameSystem->onFBCanceled();
}

void Application::onPageCall(const std::string& p_name, const std::vector<std::string>& p_arguments) {
    if (p_name != PAGE_LOGIN || isDestroyed()) return;
    onPageLogin(pageText(p_arguments, 0), pageText(p_arguments, 1));
}

void Application::onPageLogin(const std::string& p_userId, const std::string& p_token) {
    FacebookSession::pageLogin(p_userId, p_token);
    connect(Session::platform(), "", "", p_userId, p_token, Session::token(), true);
    if (m_guiSystem && !isDestroyed()) m_guiSystem->onConnectFBConfirmed(false);
}

void Application::onFBLogout() {
    if (m_fbManager) m_fbManager->fbLogoutClick();
    FacebookSession::logout();
    if (m_gameSystem) m_gameSystem->refreshFBState();
    if (!isCanvas() && m_network) {
        m_network->addAction("game:act_fb_logout",
                             Json{{"pid", Session::PID()}, {"did", Session::DEVICE_ID().value_or("")}});
    }
}

void Application::onInvite(const std::vector<std::string>& p_ids) {
    if (m_fbManager) {
        m_fbManager->appInvite();
        return;
    }
    if (m_platform) {
        m_platform->dialogInvite(joined(p_ids), LocalizationSystem::trans("main214"),
                                 LocalizationSystem::trans("main215"));
    }
}

void Application::onSendGifts(const std::vector<std::string>& p_fbIds, const std::vector<std::string>& p_pids) {
    if (m_fbManager && !p_fbIds.empty()) {
        m_fbManager->sendGifts(p_fbIds);
    } else if (m_platform) {
        m_platform->dialogGifts(joined(p_fbIds), LocalizationSystem::trans("main212"),
                                LocalizationSystem::trans("main213"));
    }
    if (m_network) m_network->addAction("game:act_send_gifts", Json{{"friends", joined(p_pids)}});
}

void Application::onReset() {
    try {
        if (m_setup.renderer != nullptr) m_setup.renderer->onBtnReset();
    } catch (const std::exception&) {
        // Layers that are already gone need no detaching.
    }
    if (m_gameSystem) m_gameSystem->reset();
    FacebookSession::setFb_uid("");
    FacebookSession::setFb_name("");
    if (m_network) m_network->addAction("game:act_reset", Json::object(), true, true);
    signalOnRestart.dispatch();
}

void Application::onVideo() { Debug::info("[Appl] rewarded video asked for by test_button: no video on this device"); }

void Application::onPackageConsumed(const std::string& p_id) {
    if (m_guiSystem) m_guiSystem->onPackageConsumed(p_id);
}

void Application::onSoundToggle(bool p_on) {
    if (m_progress != nullptr) m_progress->onSoundToggle(p_on);
}

void Application::onAssetsInitialized() {
    if (m_guiSystem) m_guiSystem->onAssetsInitialized();
}

void Application::showLoadingScreen() {
    if (m_guiSystem) m_guiSystem->onStartLoading();
}

void Application::setTargetBar(double p_target) {
    if (m_guiSystem) m_guiSystem->setTargetBar(p_target);
}

bool Application::inputOpen() const {
    if (!m_started || !m_gameSystem) return false;
    return !m_gameSystem->lockedInput();
}

void Application::onMouseDown(int p_x, int p_y) {
    // A tap skips the intro.
    if (m_intro) m_intro->onEndAnimation();
    if (isDestroyed() || !inputOpen()) return;
    m_gameSystem->onMouseDown(p_x, p_y);
}

void Application::onMouseUp(int p_x, int p_y) {
    if (inputOpen()) m_gameSystem->onMouseUp(p_x, p_y);
}

void Application::onMouseMove(int p_x, int p_y) {
    if (inputOpen()) m_gameSystem->onMouseMove(p_x, p_y);
}

void Application::onKeyUp(unsigned p_code) {
    if (inputOpen()) m_gameSystem->onKeyUp(p_code);
}

void Application::onResize() {
    if (m_started && m_gameSystem) m_gameSystem->onResize();
}

void Application::onActivate() {
    if (m_sounds) m_sounds->setMute(false);
}

void Application::onDeactivate() {
    if (m_sounds) m_sounds->setMute(true);
    if (m_gameSystem) m_gameSystem->onDeactivate();
}

void Application::onGuiShowIntro() { signalShowIntro.dispatch(); }

bool Application::makeIntro() {
    if (!m_setup.classes.intro || m_intro) return false;
    m_intro = m_setup.classes.intro();
    m_intro->init(m_setup.renderer, m_renderSystem.get());
    if (m_setup.renderer != nullptr && m_setup.renderer->uiContainer() != nullptr && m_intro->ostrelContainer()) {
        m_setup.renderer->uiContainer()->add(m_intro->ostrelContainer());
    }
    return true;
}

void Application::startIntroMusic() {
    m_sounds->stopLastLoop();
    m_sounds->startLoop("mus_intro", true);
}

void Application::hideIntroScreen() {
    if (m_intro) {
        iDisplayObject* layer = m_setup.renderer != nullptr ? m_setup.renderer->uiContainer() : nullptr;
        if (layer != nullptr && m_intro->ostrelContainer() != nullptr) layer->remove(m_intro->ostrelContainer());
        m_intro = nullptr;
    }
    SoundsSystem::inMenu = true;
    m_sounds->startLoop("mus_menu_01");
}

void Application::onEndIntro() {
    if (m_gameSystem) m_gameSystem->onEndIntro();
}

void Application::stop() { m_appTimer->stop(); }

void Application::_destroy() {
    m_appTimer = nullptr;
    m_intro = nullptr;
    // The screens let go of the game's tutorial and progress, so they go first.
    m_guiSystem = nullptr;
    m_gameSystem = nullptr;
    m_progress = nullptr;
    m_particles.reset();
    m_services.particles = nullptr;
    m_particleNode = nullptr;
    // The connect, login and friends replies go with the client.
    m_network = nullptr;
    m_platform = nullptr;
    m_ads = nullptr;
    signalOnRestart.removeAll();
    signalShowIntro.removeAll();
    signalOnDefinitionsLoaded.removeAll();
    if (m_sounds) m_sounds->signalOnToggle.removeReceiver(this);
    m_sounds = nullptr;
    m_fbManager = nullptr;
    m_friends = nullptr;
    if (m_definitions) m_definitions->destroy();
    m_definitions.reset();
    m_avatars.reset();
    m_renderSystem = nullptr;
    m_device.native().pageBridge().signalOnCall.removeReceiver(this);
    m_device.stage().signalOnActivate.removeReceiver(this);
    m_device.stage().signalOnDeactivate.removeReceiver(this);
    if (m_services.screen != nullptr) m_setup.renderer->screen()->s_onResize.removeReceiver(this);
    m_localization = nullptr;
    Debug::setPlatformSource(nullptr);
    base::Object::_destroy();
}

}  // namespace core
