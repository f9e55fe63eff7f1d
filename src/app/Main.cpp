#include "app/Main.h"

#include <cstdio>
#include <exception>

#include "EmbeddedFiles.h"
#include "app/Build.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/ProcessState.h"
#include "base/Tween.h"
#include "core/Debug.h"
#include "core/Duration.h"
#include "core/GfxLoader.h"
#include "core/Now.h"
#include "core/PlainOverlays.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/Switches.h"
#include "core/Version.h"
#include "core/friends/Friend.h"
#include "core/gui/GuiHelper.h"
#include "core/login/FacebookSession.h"
#include "core/platform/NCommon.h"
#include "core/platform/Platform.h"
#include "core/render/ostrel/TextureManager.h"
#include "core/server/NetworkStatus.h"
#include "core/server/stats/AppStatsSystem.h"
#include "core/utils/FileUtil.h"
#include "core/utils/SystemUtil.h"
#include "ostrel/BitmapFont.h"
#include "ostrel/Engine.h"

namespace app {

namespace {

using core::Switches;

std::string parameter(const std::map<std::string, std::string>& p_params, const std::string& p_name) {
    const auto found = p_params.find(p_name);
    return found == p_params.end() ? std::string() : found->second;
}

bool isMobile(const runtime::SystemInfo& p_system) {
    return p_system.runtimeVersion.starts_with("AND") || p_system.runtimeVersion.starts_with("IOS");
}

// The phone builds' endpoint of an environment; nothing for an unknown one.
std::optional<std::string> environmentEndpoint(const std::string& p_environment, const std::string& p_dev,
                                               const std::string& p_test, const std::string& p_live) {
    if (p_environment == Switches::DEVELOPMENT) return p_dev;
    if (p_environment == Switches::TEST) return p_test;
    if (p_environment == Switches::PRODUCTION) return p_live;
    return std::nullopt;
}

// Read as its whole part ("1.5" is 1, "0.5" is 0), as the device reads it when
// it decides whether to open a window: the two must agree.
bool isNonZeroInteger(const std::string& p_text) { return base::textToInt(p_text, 0) != 0; }

// The pictures of the preloader, asked for as soon as the engine runs.
constexpr const char* PRELOADER_SET[] = {"default/loading_screen_1", "default/LoadingBar1", "default/LoadingBar2",
                                         "default/LoadingBar3"};
constexpr const char* UI_PAGE = "exports/ATLASES/ui";
constexpr const char* UI_POPUPS_PAGE = "exports/ATLASES/ui_popups";
constexpr const char* GLOBAL_PAGE = "exports/ATLASES/global";
// The page that several interface clips share.
constexpr const char* AN_UI_PAGE = "exports/ANIMATION/UI/An_Ui/An_Ui";

// The frame stages of the start-up.
constexpr const char* GLOBAL_ATLASES = "global atlases";
constexpr const char* DEFINITIONS = "definitions";
constexpr const char* PARSE_GLOBAL = "parse global";
constexpr const char* PARSE_UI = "parse ui";

}  // namespace

Main::Main(runtime::iDevice& p_device, Classes p_classes, std::string p_environment, std::string p_platform)
    : m_device(p_device), m_classes(std::move(p_classes)), m_startup(frameStages()) {
    core::Duration::init(p_device.clock());
    core::Duration::start("Main");
    core::Now::init(p_device.clock());
    core::Debug::init(p_device.http(), p_device.clock());
    core::FileUtil::init(p_device.files());
    core::SystemUtil::init(p_device);
    core::NetworkStatus::init(p_device.native());
    m_params = p_device.parameters();
    // The build's own addresses and ids, before any of them is chosen.
    Build::applySettings(Build::settings());

    const std::string environment = parameter(m_params, "ENVIRONMENT");
    Switches::ENVIRONMENT = environment.empty() ? p_environment : environment;
    PLATFORM = p_platform.empty() ? std::string(PLATFORM_DEVICE) : p_platform;
    Switches::PLATFORM = PLATFORM;

    const bool mobile = isMobile(p_device.system());
    // A parameter always wins; the phones choose by environment; everything
    // else talks to this machine and reads the content baked beside it.
    auto endpoint = [&](const char* p_name, const std::string& p_dev, const std::string& p_test,
                        const std::string& p_live, const std::string& p_local) {
        const std::string given = parameter(m_params, p_name);
        if (!given.empty()) return given;
        if (mobile) return environmentEndpoint(Switches::ENVIRONMENT, p_dev, p_test, p_live).value_or(p_local);
        return p_local;
    };
    using core::Session;
    // The statistics describe the device from the session's view of it, so the
    // session knows the device before they are made.
    Session::init(p_device.system(), p_device.secureStore());
    STATS_URL = endpoint("STATS_URL", Session::PATH_STATS_DEV, Session::PATH_STATS_TEST, Session::PATH_STATS_LIVE,
                         Build::statsUrl());

    if (m_classes.stats) {
        m_statsSystem = m_classes.stats(p_device);
    } else {
        m_statsSystem = std::make_unique<core::AppStatsSystem>(p_device);
    }
    if (m_statsSystem) m_statsSystem->setUrl(STATS_URL);
    report("main", true);

    s_instance = this;
    // A damaged save was kept aside and a new one begun: the player's log says where it went.
    if (const auto damage = p_device.secureStore().damageReport()) core::Debug::warning("[Main] " + *damage);
    Session::setPlatform(parameter(m_params, "PLATFORM").empty() ? "device" : "facebook");
    core::NCommon::setRuntime(p_device.native().nativeExtension(), p_device.system());

    SERVER_URL = endpoint("SERVER_URL", Session::PATH_SERVER_DEV, Session::PATH_SERVER_TEST, Session::PATH_SERVER_LIVE,
                          Build::serverUrl());
    API_URL =
        endpoint("API_URL", Session::PATH_API_DEV, Session::PATH_API_TEST, Session::PATH_API_LIVE, Build::apiUrl());
    core::Debug::setUrl(API_URL);
    const std::string definitions = parameter(m_params, "DEFINITIONS_URL");
    const std::string assets = parameter(m_params, "ASSETS_URL");
    DEFINITIONS_URL = !definitions.empty() ? definitions
                      : mobile             ? Session::PATH_DEFINITIONS_DEVICE
                                           : Build::definitionsUrl(p_device.contentRoot());
    ASSETS_URL = !assets.empty() ? assets
                 : mobile        ? Session::PATH_ASSETS_DEVICE
                                 : Build::assetsUrl(p_device.contentRoot());
    // Folders named as file: addresses are read like the baked content.
    for (const std::string* url : {&DEFINITIONS_URL, &ASSETS_URL}) {
        if (url->starts_with("file:")) p_device.http().allowFileRoot(*url);
    }

    const std::string level = parameter(m_params, "LEVEL");
    if (!level.empty()) {
        Switches::LEVEL_GIVEN = true;
        const auto unpacked = m_classes.unpackLevel ? m_classes.unpackLevel(level) : std::nullopt;
        if (unpacked) {
            Switches::LEVEL_DATA = *unpacked;
        } else {
            // Refused like any bad level file; the map stays usable, on a copy of the progress.
            core::Debug::error(
                "[Main] refused the level of the LEVEL parameter: it does not unpack to a level file "
                "(Base64 text of zlib-packed XML expected)");
        }
    }
    if (isNonZeroInteger(parameter(m_params, "IS_SOLVER"))) {
        Switches::isSOLVER = true;
        Switches::isGRAPHIC_ON = false;
        core::Debug::info("[Main] IS_SOLVER == true");
    }

    ASSETS_VERSION = core::BUILD_VERSION;
    m_initialized = false;
    report("main", false);
    if (m_statsSystem) m_statsSystem->onTick(0);
    init();
}

Main::~Main() {
    if (s_instance == this) s_instance = nullptr;
}

void Main::report(const std::string& p_stage, bool p_start) {
    core::Application::reportStage(m_statsSystem.get(), p_stage, p_start);
}

void Main::init() {
    core::Duration::start("Main.init");
    m_device.stage().signalOnResize.add(this, &Main::onStageResize);
    m_device.signalOnUncaughtError.add(this, &Main::onUncaughtError);
    if (m_initialized) return;
    try {
        runtime::iPageBridge& page = m_device.native().pageBridge();
        if (page.available()) {
            // The canvas page's console shows the game's log beside its own.
            core::Debug::setPageConsole([&page](const std::string& p_function, const std::string& p_text) {
                if (core::Platform::IS_PLATFORM_FB())
                    page.call(p_function, {base::json::dump(base::json::Json(p_text))});
            });
        }
        m_console = base::makeOwned<core::Console>();
        m_errorScreen = base::makeOwned<core::ErrorScreen>();
        m_errorScreen->init(m_device.stage());
        m_errorScreen->signalOnRestart.add(this, &Main::restart);
        m_errorScreen->signalOnFatal.add(this, &Main::onFatal);

        m_device.signalOnFrame.add(this, &Main::onFrame);
        m_device.signalOnFrameEnd.add(this, &Main::onFrameShown);
        // The desktop's Escape and every key are seen from the start; they reach
        // the application only once the game data is in.
        m_device.stage().signalOnKey.add(this, &Main::onStageKey);
        // The error screen's restart label answers before anything else.
        m_device.stage().signalOnPointer.add(this, &Main::onStagePointer);

        core::GfxLoader::setDevice(m_device.http(), m_device.bitmaps(), &m_device.files());
        core::GfxLoader::setEmbeddedFiles(&embeddedFile);
        // The font is registered in the frame after the first picture: its page
        // is decoded beside the first frame.
        if (const auto fontPage = embeddedFile(FONT_PAGE)) m_device.bitmaps().decodeAhead(std::string(*fontPage));

        m_renderer = base::makeOwned<core::Renderer>();
        m_renderer->init(m_device.stage(), m_device.system());
        placeOverlays();

        core::SessionData::init(m_device.files());
        applySocialUser();
        core::Friend::setServices(m_device.http(), m_device.bitmaps());

        newApplication();
        start(false);

        m_renderer->s_onInitialized.add(this, &Main::onRendererInitialized);
        m_renderer->s_onInitFailed.add(this, &Main::onRendererInitFailed);
        m_renderer->initOstrel(m_device.stage());
        if (ostrel::Engine* engine = m_renderer->getContext()) {
            engine->setDisplayList(&m_device.displayList());
            // What a panel over the scene takes never reaches the game beneath it.
            engine->setPointerFilter(&core::PlainOverlays::pointer);
        }
        if (core::NCommon::isSupported()) {
            if (core::NCommon* common = core::NCommon::getInstance()) {
                common->signalOnMemoryWarning.add(this, &Main::onMemoryWarning);
            }
        }
        m_initialized = true;
        m_errorScreen->setHostInitialized(true);
    } catch (const std::exception& e) {
        core::ErrorScreen::showError(std::string("init: unknown error: ") + e.what());
        return;
    } catch (...) {
        core::ErrorScreen::showError("init: unknown error: ");
        return;
    }
    core::Duration::end("Main.init");
}

void Main::applySocialUser() {
    // The canvas page hands in its logged-in user; otherwise the last session is restored.
    const std::string fbid = parameter(m_params, "FBID");
    if (fbid.empty() || fbid == "0") {
        core::FacebookSession::init();
        return;
    }
    core::FacebookSession::setFb_uid(fbid);
    core::FacebookSession::setFb_name(fbid);
    if (const auto token = m_params.find("FBTOKEN"); token != m_params.end()) {
        core::FacebookSession::setFb_token(token->second);
    }
    core::FacebookSession::setFb_linked(true);
}

void Main::onMemoryWarning() { core::Debug::trace("memory warning"); }

void Main::placeOverlays() {
    const core::CoreScreen* screen = m_renderer ? m_renderer->screen() : nullptr;
    if (screen == nullptr) return;
    const double scale = screen->appScale();
    m_console->setPosition(screen->appWidth() / 2.0 + CONSOLE_OFFSET_X, 0);
    m_console->setScale(scale);
    m_errorScreen->setScale(scale, scale);
    core::PlainOverlays::setScale(scale);
    // The engine's counter sits at the bottom, clear of the error screen's message.
    if (ostrel::Engine* engine = m_renderer->getContext(); engine != nullptr && engine->statsVisible()) {
        engine->setStatsY((screen->appHeight() - STATS_BOTTOM_GAP) * scale);
    }
}

void Main::registerFont() {
    ostrel::Engine* engine = m_renderer ? m_renderer->getContext() : nullptr;
    const auto bitmapBytes = embeddedFile(FONT_PAGE);
    const auto descriptor = embeddedFile("exports/FONTS/marvin_bold.fnt");
    if (engine == nullptr || !bitmapBytes || !descriptor) return;
    std::optional<runtime::Bitmap> bitmap = m_device.bitmaps().decode(std::string(*bitmapBytes));
    if (!bitmap) {
        core::Debug::error("[Appl] the compiled-in font picture does not decode");
        return;
    }
    engine->textures().release(FONT_TEXTURE);
    ostrel::TexturePtr page = engine->textures().makeFromBitmap(FONT_TEXTURE, std::move(*bitmap));
    std::string error;
    auto font = ostrel::BitmapFont::parse(*descriptor, page, &error, &engine->textures());
    if (!font) {
        core::Debug::error("[Appl] the compiled-in font does not read: " + error);
        return;
    }
    engine->registerFont(FONT_NAME, std::move(font));
}

void Main::newApplication() {
    m_application = base::makeOwned<core::Application>(m_device);
    m_application->appTimer().s_onTick().add(this, &Main::onTick);
    m_errorScreen->setTimer(base::Ref<core::AppTimer>(&m_application->appTimer()));
}

void Main::start(bool p_restart) {
    if (m_classes.preloader) {
        m_preLoaderScreen = m_classes.preloader();
        m_preLoaderScreen->init(m_device.stage());
    }
    if (p_restart) onRendererInitialized();
}

void Main::onRendererInitialized() {
    try {
        core::Debug::info("[Appl] onRendererInitialized");
        core::Application::Setup setup;
        setup.renderer = m_renderer.get();
        setup.stats = m_statsSystem.get();
        setup.serverAddress = SERVER_URL;
        setup.apiAddress = API_URL;
        setup.definitionsAddress = DEFINITIONS_URL;
        setup.parameters = m_params;
        setup.classes = m_classes.systems;
        m_application->init(std::move(setup));
        m_application->signalShowIntro.add(this, &Main::onShowIntro);
        m_application->loadSounds();
        loadPreLoaderGFX();
        registerFont();
    } catch (const std::exception& e) {
        core::ErrorScreen::showError(e.what());
    } catch (...) {
        core::ErrorScreen::showError("onRendererInitialized failed");
    }
}

void Main::onRendererInitFailed(const std::string& p_message) { core::ErrorScreen::showError(p_message); }

void Main::loadPreLoaderGFX() {
    core::Debug::info("[Appl] loadPreLoaderGFX");
    core::Duration::start("Main.loadPreloader");
    report("preloader_assets", true);
    core::GfxLoader::init(ASSETS_URL);
    for (const char* path : PRELOADER_SET) core::GfxLoader::load(path);
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &Main::onPreLoaderGFXLoaded);
    core::GfxLoader::start();
}

void Main::onPreLoaderGFXLoaded() {
    core::Duration::end("Main.loadPreloader");
    if (m_renderer) {
        m_renderer->onResize();
        placeOverlays();
    }
    if (m_preLoaderScreen) m_preLoaderScreen->resizeBGWithStage();
    onAtlasLoaded();
}

void Main::onAtlasLoaded() {
    m_application->onAssetsInitialized();
    m_application->showLoadingScreen();
    destroyPreLoaderScreen();
    report("preloader_assets", false);
    report("preloader", true);
    m_stages.preloaderLoaded = m_frames;
    core::Duration::start("======== 0.3");
    m_startup.schedule(GLOBAL_ATLASES);
}

void Main::loadGlobalAtlases() {
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &Main::onGfxLoaded);
    for (const char* path : {UI_PAGE, UI_POPUPS_PAGE, GLOBAL_PAGE, AN_UI_PAGE}) core::GfxLoader::load(path);
    core::GfxLoader::loadInMenu();
}

void Main::parseAtlas(const char* p_mark, const std::string& p_name, const std::string& p_page,
                      std::string_view p_xml) {
    core::Duration::start(p_mark);
    // A solver run fetches no pictures: there is nothing to register.
    if (Switches::isGRAPHIC_ON) {
        // A page that did not come ends the start-up on the error screen, as the
        // game has no interface without it; the restart there fetches it again.
        core::TextureManager::loadAtlas(p_name, core::GfxLoader::getGfx(p_page), embeddedFile(p_xml));
    }
    core::GfxLoader::unloadGfx(p_page);
    core::Duration::end(p_mark);
}

void Main::onGfxLoaded() {
    if (!Switches::isSOLVER) core::Duration::end("loadGlobalAtlases");
    m_startup.schedule(PARSE_UI);
    core::Duration::end("======== 0.3");
    core::Duration::start("======== 0.6");
    m_application->setTargetBar(0.6);
}

// In the order each frame looks at them: the pictures are asked for once the
// preloader's have come; when they are in, "ui" is registered, the next frame
// "global" and the frame after that the definition files are asked for.
core::StartupStages Main::frameStages() {
    auto withApplication = [this] { return static_cast<bool>(m_application); };
    return core::StartupStages({
        {GLOBAL_ATLASES, [this] { requestGlobalAtlases(); }, "", withApplication},
        {DEFINITIONS, [this] { requestDefinitions(); }, "", withApplication},
        {PARSE_GLOBAL,
         [this] {
             m_stages.parseGlobal = m_frames;
             parseAtlas("parse_global", "global.png", GLOBAL_PAGE, "exports/ATLASES/global.xml");
         },
         DEFINITIONS,
         {}},
        {PARSE_UI,
         [this] {
             m_stages.parseUi = m_frames;
             parseAtlas("parse_ui", "ui.png", UI_PAGE, "exports/ATLASES/ui.xml");
         },
         PARSE_GLOBAL,
         {}},
    });
}

void Main::requestGlobalAtlases() {
    m_stages.globalAtlasesRequested = m_frames;
    if (Switches::isSOLVER) {
        // No pictures: the atlases count as come.
        onGfxLoaded();
        return;
    }
    report("assets", true);
    core::Duration::start("loadGlobalAtlases");
    loadGlobalAtlases();
}

void Main::requestDefinitions() {
    m_stages.definitions = m_frames;
    core::Duration::end("======== 0.6");
    core::Duration::start("======== 0.8");
    m_application->setTargetBar(0.8);
    report("assets", false);
    report("definitions", true);
    core::Duration::start("loadDefinitions");
    m_application->signalOnDefinitionsLoaded.addOnce(this, &Main::onDefinitionsLoaded);
    m_application->loadDefinitions();
}

void Main::onFrame(double p_milliseconds) {
    ++m_frames;
    if (m_restartPending) doRestart();
    core::GfxLoader::onTick();
    if (m_application) m_application->appTimer().update();
    // The library's tweens and timers (typing, delays, pop-ins) run on the
    // frame's own time, also while the game is paused.
    base::TweenClock::shared().advance(p_milliseconds / 1000.0);

    m_startup.run();

    drawOverlays();
    if (m_renderer) m_renderer->frame(p_milliseconds, m_drawFrames);
}

void Main::onFrameShown() {
    if (m_renderer) m_renderer->frameShown();
}

void Main::drawOverlays() {
    runtime::iDisplayList& list = m_device.displayList();
    list.clear();
    if (m_console) m_console->draw(list);
    core::PlainOverlays::draw(list);
    if (m_errorScreen) m_errorScreen->draw(list);
    // The preloader covers everything while it is shown; the error screen
    // removes it before it shows itself.
    if (m_preLoaderScreen) m_preLoaderScreen->draw(list);
}

void Main::onDefinitionsLoaded() {
    if (m_application) m_application->signalOnRestart.addOnce(this, &Main::onRestart);
    if (m_inputForwarded || !m_renderer) return;
    m_inputForwarded = true;
    m_renderer->s_onKeyUp.add(this, &Main::onKeyUp);
    m_renderer->s_onKeyDown.add(this, &Main::onKeyDown);
    m_renderer->s_onMouseUp.add(this, &Main::onMouseUp);
    m_renderer->s_onMouseDown.add(this, &Main::onMouseDown);
    m_renderer->s_onMouseMove.add(this, &Main::onMouseMove);
}

void Main::onStagePointer(const runtime::PointerEvent& p_event) {
    // The panels over the scene hear the pointer through the engine's filter.
    if (m_errorScreen) m_errorScreen->onPointer(p_event);
}

void Main::onStageKey(const runtime::KeyEvent& p_event) {
    // On a desktop with no screens to close, Escape ends the program.
    if (!p_event.down && p_event.code == runtime::keys::BACK && !m_classes.systems.gui &&
        !isMobile(m_device.system())) {
        m_device.quit(0);
    }
}

void Main::onKeyUp(unsigned p_code) {
    if (m_application) m_application->onKeyUp(p_code);
    if (!Switches::isProduction()) core::GuiHelper::onKeyUp(p_code);
}

void Main::onKeyDown(unsigned p_code) {
    if (!Switches::isProduction()) core::GuiHelper::onKeyDown(p_code);
}

void Main::onMouseUp(int p_x, int p_y) {
    if (m_application) m_application->onMouseUp(p_x, p_y);
}

void Main::onMouseDown(int p_x, int p_y) {
    if (m_application) m_application->onMouseDown(p_x, p_y);
}

void Main::onMouseMove(int p_x, int p_y) {
    if (m_application) m_application->onMouseMove(p_x, p_y);
}

void Main::onTick(int p_milliseconds) {
    if (m_statsSystem) m_statsSystem->onTick(p_milliseconds);
}

void Main::onShowIntro() {
    if (m_application) m_application->showIntroScreen(this, &Main::onEndIntro);
}

void Main::onEndIntro() {
    if (!m_application) return;
    core::SessionData::save("was_intro", "1");
    m_application->hideIntroScreen();
    m_application->onEndIntro();
}

void Main::onUncaughtError(const std::string& p_message) {
    core::ErrorScreen::showError("uncaughtErrorHandler: " + p_message);
}

void Main::onFatal() {
    destroyPreLoaderScreen();
    // A solver run has no window to show the error on and nobody to restart it:
    // it ends, failed, with the reason.
    if (Switches::isSOLVER) {
        std::fprintf(stderr, "quillomar: the solver cannot play on: %s\n", m_errorScreen->message().c_str());
        m_device.quit(SOLVER_FAILED_STATUS);
    }
}

void Main::onStageResize(int p_width, int p_height) {
    if (!m_renderer) return;
    m_renderer->onResize();
    // The console, the error screen and the developer panels follow the zoom.
    if (m_renderer->initialized()) placeOverlays();
    if (m_preLoaderScreen) m_preLoaderScreen->resizeBGWithStage();
}

void Main::onRestart() { restart(); }

void Main::restart() { m_restartPending = true; }

void Main::doRestart() {
    m_restartPending = false;
    m_application = nullptr;
    // Every picture and clip goes with the old application; the new one loads its own.
    core::TextureManager::dispose();
    destroyPreLoaderScreen();
    newApplication();
    start(true);
}

void Main::stop() {
    if (m_application) m_application->stop();
}

void Main::destroyPreLoaderScreen() { m_preLoaderScreen = nullptr; }

void Main::_destroy() {
    if (m_statsSystem) m_statsSystem->destroy();
    m_statsSystem.reset();
    m_application = nullptr;
    m_preLoaderScreen = nullptr;
    // The pictures go before the engine that holds them.
    core::TextureManager::dispose();
    m_renderer = nullptr;
    m_errorScreen = nullptr;
    m_console = nullptr;
    m_params.clear();
    // The program ends here: nothing process-wide keeps pointing at this device.
    base::ProcessState::reset();
    base::Object::_destroy();
}

}  // namespace app
