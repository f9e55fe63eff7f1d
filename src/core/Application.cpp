/*
 * Wires the game together, drives its start-up and takes it down again. The constructor makes the
 * timer and the two start-up helpers; init() must follow before loadSounds() or loadDefinitions(),
 * because it makes the systems they use. Loaded definitions schedule the progress stage, whose
 * chain ends in the social login, and a ready login leads on to the connect stage. Two flags then
 * open the rest: m_started lets network ticks, input and resizes through, and m_initialized adds
 * the progress, game, particle and render updates. Systems that come from factories may be
 * missing, so their pointers are tested before use.
 */
#include "core/Application.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "EmbeddedFiles.h"
#include "base/Json.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/ErrorScreen.h"
#include "core/Renderer.h"
#include "core/ServerHandshake.h"
#include "core/Session.h"
#include "core/SocialActions.h"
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
#include "runtime/FramePace.h"

namespace core {

namespace {

using Json = nlohmann::ordered_json;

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

// The tick stages of the start-up.
constexpr const char* SOCIAL_LOGIN = "social login";
constexpr const char* GUI = "gui";
constexpr const char* PROGRESS = "progress";
constexpr const char* CONNECT = "connect";

}  // namespace

// The timer already runs when the constructor ends, so ticks can arrive before init() has made the
// systems; onTick() copes because it tests the pointers. The stage callbacks capture this but
// touch members only when they run.
Application::Application(runtime::iDevice& p_device) : m_device(p_device), m_startup(tickStages()) {
    s_system = p_device.system();
    m_appTimer = base::makeOwned<AppTimer>(p_device.clock());
    m_appTimer->init();
    m_appTimer->start();
    // The host interface is a private base, so the conversion has to be made here, inside the
    // class; makeOwned could not do it from a plain Application.
    iStartupHost& host = *this;
    m_handshake = base::makeOwned<ServerHandshake>(host);
    m_social = base::makeOwned<SocialActions>(host, *m_handshake);
    // The first listener, so the last one called on every tick.
    m_appTimer->s_onTick().add(this, &Application::onTick);
}

// Defined here and not in the header, which only forward-declares types such as ServerHandshake
// and SocialActions; the members that own them need the complete types.
Application::~Application() = default;

// In the order each tick looks at them: once the definition files are in, the
// progress is made, the next tick the game and the GUI hear that all is
// loaded, the tick after that the social login starts. The connect stage
// follows in that same tick once the login is ready, or in the first tick after
// a phone's social kit answers.
StartupStages Application::tickStages() {
    // The third entry of a stage names the one that follows it, and an empty name ends the chain.
    // The list runs against the chain: when PROGRESS hands on to GUI, this tick has already looked
    // at GUI, so it waits for the next one. Listing PROGRESS first would run both in a single
    // tick. CONNECT comes last, so a login that is ready at once connects without losing a tick.
    return StartupStages({
        {SOCIAL_LOGIN,
         [this] {
             Debug::info("[Appl] start init FB manager");
             Duration::start("initFBManager");
             m_social->initFBManager();
             Duration::end("initFBManager");
         },
         "",
         {}},
        {GUI,
         [this] {
             Debug::info("[Appl] init develop screen");
             if (m_gameSystem) m_gameSystem->onAllLoaded();
         },
         SOCIAL_LOGIN,
         {}},
        {PROGRESS,
         [this] {
             Duration::print("[Appl] init progress");
             if (m_gameSystem) m_gameSystem->initProgress();
         },
         GUI,
         {}},
        {CONNECT, [this] { m_handshake->connectStage(); }, "", {}},
    });
}

// A call with "definitions" and false sends action "definitions" and type "end" under the category
// "load". Without a stats system the event is dropped.
void Application::reportStage(iStatsSystem* p_stats, const std::string& p_stage, bool p_start) {
    if (p_stats == nullptr) return;
    p_stats->addStats(
        "stats:act_client",
        Json{
            {"action", "ui"},
            {"data",
             {{"stage_category", "load"}, {"stage_id", 0}, {"action", p_stage}, {"type", p_start ? "start" : "end"}}}});
}

// Reads the static copy of the system info that the constructor fills, which lets Debug call it
// without an application at hand. The runtime decides first, so a phone counts as "android" or
// "ios" whatever platform the session names; a session platform outside the three listed becomes
// "desktop".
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
    // Measures the shorter side in inches, so turning the device changes nothing. For example 1080
    // x 1920 at 420 dpi gives about 2.57 and is "mobile", while 1536 x 2048 at 320 dpi gives 4.8
    // and is "tablet". Exactly 3.5 is still "mobile".
    const double shortSide = std::min(s_system.screenWidth, s_system.screenHeight);
    return shortSide / s_system.dpi > TABLET_INCHES ? "tablet" : "mobile";
}

// Saved settings win over the device, and "EN" is the last resort. Of the device's languages only
// the first is looked at. Each way the settings can fail (none saved, unreadable, an empty
// language) falls back to the device's choice, so the start-up gets a language in any case.
std::string Application::chooseLanguage() const {
    const std::vector<std::string>& preferred = m_device.system().languages;
    const std::string language =
        preferred.empty() ? "EN" : LocalizationSystem::codeForDeviceLanguage(preferred.front());
    const std::string saved = Session::getS("settings");
    if (saved.empty()) return language;
    // Settings an older build or a broken write left unreadable count as none.
    const Json settings = base::json::parse(saved).value_or(Json());
    // The value() call below throws on anything but an object, so saved text that parses to a
    // number or a list has to leave here.
    if (!settings.is_object()) {
        Debug::warning("[Appl] saved settings are unreadable; using the device language");
        return language;
    }
    const std::string lang = base::json::toText(settings.value("lang", Json()));
    return lang.empty() ? language : lang;
}

// The order of the steps matters: a system goes into m_services as soon as it is made, the GUI
// gets the bag once the shared systems are in it, and the game comes last because it is also given
// the GUI. A new shared system therefore has to be made before the GUI factory runs.
void Application::init(Setup p_setup) {
    Debug::info("[Appl] Application.init()");
    m_setup = std::move(p_setup);
    m_initialized = false;
    Debug::setPlatformSource(&Application::extractExactPlatform);

    runtime::iPageBridge& page = m_device.native().pageBridge();
    if (page.available()) {
        page.addCallback(PAGE_LOGIN);
        page.signalOnCall.add(m_social.get(), &SocialActions::onPageCall);
    }
    m_services.device = &m_device;
    // The bag only borrows the map inside m_setup, so the pointer holds for as long as this
    // application exists.
    m_services.parameters = &m_setup.parameters;
    m_services.renderer = m_setup.renderer;
    m_services.stats = m_setup.stats;
    m_services.displayList = &m_device.displayList();
    if (m_setup.renderer != nullptr) m_services.screen = m_setup.renderer->screen();

    m_sounds = base::makeOwned<SoundsSystem>(m_device.sound());
    m_sounds->init();
    m_services.sounds = m_sounds.get();

    // Without a factory the bag carries a null definitions pointer, and loadDefinitions() takes
    // its short way.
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

    // The toggle reaches the player's progress through onSoundToggle(), which ignores it while no
    // progress is known.
    m_sounds->signalOnToggle.add(this, &Application::onSoundToggle);
    m_started = false;

    // Needs the render system made just above, and has to come before the effects container is
    // asked for further down.
    if (m_setup.renderer != nullptr) m_setup.renderer->createBasicContainers(*m_renderSystem);

    m_localization = base::makeOwned<LocalizationSystem>(
        m_setup.classes.texts ? m_setup.classes.texts : LocalizationSystem::FileLookup(&embeddedFile));
    m_localization->load(chooseLanguage());
    m_services.localization = m_localization.get();

    // The network gets its HTTP client and clock from the device, and it takes ownership of the
    // attribution system made here.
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
    // Only the node is owned. The component is held as a reference that live() tests, so onTick()
    // skips the particles once their host is gone.
    m_particles = GParticlesComponent::attachTo(*m_particleNode);
    m_services.particles = m_particles.get();
    if (m_setup.renderer != nullptr && m_setup.renderer->effectsContainer() != nullptr) {
        m_setup.renderer->effectsContainer()->add(m_particleNode.get());
    }

    // Login, logout, invites and gifts go straight to the social actions, while reset and intro
    // requests come back to the application. The social actions were made in the constructor, so
    // they are there to be connected.
    if (m_setup.classes.gui) {
        m_guiSystem = m_setup.classes.gui();
        m_guiSystem->initialize(m_services);
        m_guiSystem->signalOnFBLogin().add(m_social.get(), &SocialActions::onFBLogin);
        m_guiSystem->signalOnFBLogout().add(m_social.get(), &SocialActions::onFBLogout);
        m_guiSystem->signalOnReset().add(this, &Application::onReset);
        m_guiSystem->signalOnInvite().add(m_social.get(), &SocialActions::onInvite);
        m_guiSystem->signalOnSendGifts().add(m_social.get(), &SocialActions::onSendGifts);
        m_guiSystem->signalShowIntro().add(this, &Application::onGuiShowIntro);
    }

    if (m_network) {
        m_network->init(m_setup.serverAddress, BUILD_VERSION);
        m_network->signalOnError.add(m_handshake.get(), &ServerHandshake::onServerError);
        m_network->signalConnectionLost.add(m_handshake.get(), &ServerHandshake::onConnectionLost);
    }

    if (m_setup.stats != nullptr) m_setup.stats->addLoginStats();

    std::string deviceId;
    // A device id that is missing or cannot be read must not stop the start-up; the session then
    // gets an empty one.
    try {
        deviceId = AuthDeviceId::getDeviceId().value_or("");
    } catch (const std::exception& e) {
        Debug::warning(std::string("[Appl] the device id could not be read: ") + e.what());
    }
    Session::setDEVICE_ID(deviceId);
    Debug::info("[Appl] detected device ID: " + deviceId);

    // The bag's screen is taken only from the renderer, so a screen here means that the renderer
    // is set too.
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
        // Borrowed from the game system, which may have none; _destroy() clears the pointer
        // together with its owner.
        m_progress = m_gameSystem->progress();
        if (m_setup.stats != nullptr && m_progress != nullptr) m_setup.stats->setProgress(m_progress);
    }
}

// Needs the sound system from init(). Apart from the chain sounds, the id a sound is played by
// equals its file name without the folder and ".mp3".
void Application::loadSounds() {
    auto add = [this](const std::string& p_file, const std::string& p_id) {
        m_sounds->loadAsset(std::string(SOUNDS_FOLDER) + p_file + ".mp3", p_id);
    };
    for (const char* id : SOUNDS_BEFORE_CHAIN) add(id, id);
    // The file number has two digits but the id has none added: n = 3 loads
    // "exports/AUDIO/sfx_unit_connect_03.mp3" as "unitconnect3", and n = 20 ends the run with
    // "unitconnect20".
    for (int n = 1; n <= CHAIN_SOUNDS; ++n)
        add(fmt::format("sfx_unit_connect_{:02}", n), fmt::format("unitconnect{}", n));
    for (const char* id : SOUNDS_AFTER_CHAIN) add(id, id);
    m_sounds->s_onInitialized.add(this, [] { Debug::info("[Sound] sounds loaded"); });
    m_sounds->load();
}

// Without definitions the signal fires inside this call, so whoever listens to
// signalOnDefinitionsLoaded must be connected before it.
void Application::loadDefinitions() {
    if (!m_definitions) {
        // Without the game data nothing waits for its files.
        onDefinitionsLoaded();
        return;
    }
    // Connected before init() starts the loading, so that a load which ends at once is still
    // heard.
    m_definitions->signalOnDefinitionsLoaded().add(this, &Application::onDefinitionsLoaded);
    // The "B/" is simply appended, so the address has to end in a slash: "defs/" becomes
    // "defs/B/".
    m_definitions->init(Switches::AB ? m_setup.definitionsAddress + "B/" : m_setup.definitionsAddress);
}

// Reached from the definitions signal or directly from loadDefinitions(). The outside listeners
// hear of it first; the progress stage is only scheduled here and runs from onTick().
void Application::onDefinitionsLoaded() {
    Duration::end("loadDefinitions");
    reportStage(m_setup.stats, "definitions", false);
    signalOnDefinitionsLoaded.dispatch();
    Debug::info("[Appl] all loaded");
    Duration::print("all loaded");
    // The sounds get their first tick only after the definitions are in. Being added later than
    // onTick(), this listener is called before it on each tick.
    m_appTimer->s_onTick().add(m_sounds.get(), &SoundsSystem::onTick);
    m_startup.schedule(PROGRESS);
}

// The stages run first, so a system they open gets its update in the same tick. Before m_started
// only the game's own onTick() and the definitions are served, since loading depends on neither
// flag. _destroy() nulls the systems, so the pointer tests also cover a teardown begun by an
// earlier call in this tick.
void Application::onTick(int p_milliseconds) {
    m_startup.run();
    // The stages may have restarted or destroyed the application.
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
    // A teardown during the game's tick has already cleared both pace settings; going on would set
    // them again for an application that is gone.
    if (isDestroyed()) return;
    runtime::FramePace::setResting(m_initialized && m_guiSystem && m_guiSystem->waitsForPlayer());
    runtime::FramePace::setStarting(!m_initialized);
}

// Called when the social login is ready. Once the application has started, a later login must not
// schedule a second connect, hence the early return.
void Application::onLoginInitialized() {
    if (m_started) return;
    m_startup.schedule(CONNECT);
    Duration::end("======== 0.8");
    Duration::start("======== 0.9");
    setTargetBar(0.9);
}

// Takes the manager over and returns a reference so that the caller can go on using it. The
// reference is good until another manager is kept or the application is destroyed.
FacebookSystem& Application::keepFbManager(base::Owned<FacebookSystem> p_manager) {
    m_fbManager = std::move(p_manager);
    return *m_fbManager;
}

void Application::startPushSystem() {
    // One push system per application: later calls keep the first.
    if (m_push) return;
    m_push = std::make_unique<PushNotificationSystem>(Switches::isProduction(), m_setup.apiAddress,
                                                      PushServices{m_device.http(), m_device.native().push()});
}

// Allows one attempt. The flag is set before any work, so a repeated call, even one made from
// inside onAppInitialized(), does nothing. If onAppInitialized() throws, the error screen comes
// up, m_initialized stays false, and onTick() goes on holding back the game updates and reporting
// a start in progress.
void Application::finishInitializing() {
    if (m_finished) return;
    m_finished = true;
    Debug::info("[Appl] finishInitializing");
    if (m_initialized) return;
    try {
        Debug::info("[Appl] init tutorial");
        if (m_gameSystem) m_gameSystem->onAppInitialized();
        m_initialized = true;
        // Runs after m_initialized is set, so a solver that throws shows the error but leaves the
        // application initialized.
        if (Switches::isSOLVER && m_gameSystem) m_gameSystem->onSolveStartClick();
    } catch (const std::exception& e) {
        ErrorScreen::showError(std::string("finishInitializing: ") + e.what());
    }
}

// A renderer that throws must not stop the reset, so its failure is swallowed and the game, the
// stored Facebook identity and the server are still dealt with.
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
    // Comes last because a listener may tear the application down, and the network has to be given
    // the reset action before that.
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

// The one gate for mouse and key events: closed before the start, without a game, and while the
// game locks its input. It does not wait for m_initialized.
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

// The gate is tested for each event by itself, so the game may get an up whose down came while
// input was closed.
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
    // Resizes before the start are not kept for later.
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

// Returns true only when a new intro was made; showIntroScreen() connects its receiver and starts
// the music on that answer alone. A second request while an intro is up changes nothing.
bool Application::makeIntro() {
    if (!m_setup.classes.intro || m_intro) return false;
    m_intro = m_setup.classes.intro();
    m_intro->init(m_setup.renderer, m_renderSystem.get());
    // The container is asked for after init(), and without a renderer or UI layer the intro runs
    // unattached.
    if (m_setup.renderer != nullptr && m_setup.renderer->uiContainer() != nullptr && m_intro->ostrelContainer()) {
        m_setup.renderer->uiContainer()->add(m_intro->ostrelContainer());
    }
    return true;
}

void Application::startIntroMusic() {
    m_sounds->stopLastLoop();
    m_sounds->startLoop("mus_intro", true);
}

// The UI layer lets go of the container before the intro itself is dropped. With no intro on
// screen the call still switches to the menu state and its music.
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

// Only the ticks end here; the systems stay as they are. Starting the timer again takes a fresh
// time, so the pause is not counted as elapsed.
void Application::stop() {
    m_appTimer->stop();
    // Without ticks nobody tells the device any more that the screen rests.
    runtime::FramePace::setResting(false);
    runtime::FramePace::setStarting(false);
}

// Users go before what they use. The timer goes first so that no new tick starts, which also means
// that stop() and appTimer() must not be called afterwards.
void Application::_destroy() {
    runtime::FramePace::setResting(false);
    runtime::FramePace::setStarting(false);
    m_appTimer = nullptr;
    m_intro = nullptr;
    // The screens let go of the game's tutorial and progress, so they go first.
    m_guiSystem = nullptr;
    m_gameSystem = nullptr;
    m_progress = nullptr;
    m_particles.reset();
    m_services.particles = nullptr;
    m_particleNode = nullptr;
    // The connect, login and friends replies go with the client and their handlers.
    m_network = nullptr;
    // The social actions hold the handshake, so they go first.
    m_social = nullptr;
    m_handshake = nullptr;
    // Platform was made with a reference to Friends, so it goes before m_friends.
    m_platform = nullptr;
    m_ads = nullptr;
    signalOnRestart.removeAll();
    signalShowIntro.removeAll();
    signalOnDefinitionsLoaded.removeAll();
    m_sounds = nullptr;
    m_fbManager = nullptr;
    m_friends = nullptr;
    if (m_definitions) m_definitions->destroy();
    m_definitions.reset();
    // The avatars were built on the render system and have to go before it.
    m_avatars.reset();
    m_renderSystem = nullptr;
    m_localization = nullptr;
    Debug::setPlatformSource(nullptr);
    base::Object::_destroy();
}

}  // namespace core
