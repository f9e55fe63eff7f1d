// The program's entry and the holder of its configuration: reads the loader
// parameters, picks the endpoints for the environment, makes the statistics,
// the session, the overlays, the renderer, the application and the preloader,
// drives the frame-staged first half of the start-up, forwards input, turns
// uncaught errors into the error screen and rebuilds the application on a
// restart, always between two frames.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "core/Application.h"
#include "core/Console.h"
#include "core/ErrorScreen.h"
#include "core/Renderer.h"
#include "core/StartupStages.h"
#include "core/gui/iPreLoaderScreen.h"
#include "runtime/Device.h"

namespace app {

class Main : public base::Object {
public:
    static constexpr const char* ENVIRONMENT_DEV = "development";
    static constexpr const char* ENVIRONMENT_TEST = "test";
    static constexpr const char* ENVIRONMENT_LIVE = "production";
    static constexpr const char* PLATFORM_WEB = "web";
    static constexpr const char* PLATFORM_DEVICE = "device";

    // Chosen in the constructor; read across the program.
    static inline std::string PLATFORM = PLATFORM_DEVICE;
    static inline std::string STATS_URL;
    static inline std::string SERVER_URL;
    static inline std::string API_URL;
    static inline std::string DEFINITIONS_URL;
    static inline std::string ASSETS_URL;
    static inline std::string ASSETS_VERSION = "1";
    static constexpr const char* FONT_NAME = "marvin_bold";
    static constexpr const char* FONT_TEXTURE = "assets/exports/FONTS/marvin_bold";
    static constexpr const char* FONT_PAGE = "exports/FONTS/marvin_bold.png";
    static constexpr double CONSOLE_OFFSET_X = 50;  // units right of the middle
    static constexpr double STATS_BOTTOM_GAP = 7;   // units above the bottom edge
    // A solver run that meets an error it cannot play past ends with this.
    static constexpr int SOLVER_FAILED_STATUS = 4;

    // The classes the entry class chooses. Any may be empty: that part of the
    // game is then missing, and the start-up goes as far as the rest allows.
    struct Classes {
        std::function<std::unique_ptr<core::iStatsSystem>(runtime::iDevice&)> stats;
        std::function<base::Owned<core::iPreLoaderScreen>()> preloader;
        // Unpacks a level handed in by the LEVEL parameter; nothing when it cannot.
        std::function<std::optional<std::string>(const std::string&)> unpackLevel;
        core::SystemClasses systems;
    };

    Main(runtime::iDevice& p_device, Classes p_classes, std::string p_environment,
         std::string p_platform = PLATFORM_DEVICE);
    ~Main() override;

    // Asks for a new application; it is built before the next frame's work.
    void restart();
    void stop();
    void destroyPreLoaderScreen();
    bool initialized() const { return m_initialized; }
    // Whether each frame is drawn; off, the scene still moves on every frame
    // (clips, emitters) and only drawing is left out.
    void setDrawFrames(bool p_draw) { m_drawFrames = p_draw; }

    core::Application* application() const { return m_application.get(); }
    core::iStatsSystem* statsSystem() const { return m_statsSystem.get(); }
    core::ErrorScreen& errorScreen() { return *m_errorScreen; }
    core::Renderer* renderer() const { return m_renderer.get(); }
    const std::map<std::string, std::string>& parameters() const { return m_params; }
    static Main* instance() { return s_instance; }

    // The stage flags of the frame-staged loading, for the tests.
    struct Stages {
        int preloaderLoaded = -1;  // frame numbers, -1 while not run
        int globalAtlasesRequested = -1;
        int parseUi = -1;
        int parseGlobal = -1;
        int definitions = -1;
    };
    const Stages& stages() const { return m_stages; }
    int frames() const { return m_frames; }

protected:
    void _destroy() override;

private:
    void init();
    void start(bool p_restart);
    void onRendererInitialized();
    void onRendererInitFailed(const std::string& p_message);
    void loadPreLoaderGFX();
    void onPreLoaderGFXLoaded();
    void onAtlasLoaded();
    void loadGlobalAtlases();
    // Registers an atlas from its fetched page and compiled-in XML, then lets the
    // page go, inside the timing mark p_mark.
    void parseAtlas(const char* p_mark, const std::string& p_name, const std::string& p_page, std::string_view p_xml);
    void onGfxLoaded();
    core::StartupStages frameStages();
    void requestGlobalAtlases();
    void requestDefinitions();
    void onFrame(double p_milliseconds);
    // The frame is on the screen: the engine's start is told to the game only then.
    void onFrameShown();
    void drawOverlays();
    void registerFont();
    void placeOverlays();
    void applySocialUser();
    void onMemoryWarning();
    void onDefinitionsLoaded();
    void onRestart();
    void doRestart();
    void newApplication();
    void onTick(int p_milliseconds);
    void onShowIntro();
    void onEndIntro();
    void onKeyUp(unsigned p_code);
    void onKeyDown(unsigned p_code);
    void onMouseUp(int p_x, int p_y);
    void onMouseDown(int p_x, int p_y);
    void onMouseMove(int p_x, int p_y);
    void onStagePointer(const runtime::PointerEvent& p_event);
    void onStageKey(const runtime::KeyEvent& p_event);
    void onUncaughtError(const std::string& p_message);
    void onFatal();
    void onStageResize(int p_width, int p_height);
    void report(const std::string& p_stage, bool p_start);

    static inline Main* s_instance = nullptr;

    runtime::iDevice& m_device;
    Classes m_classes;
    std::map<std::string, std::string> m_params;
    std::unique_ptr<core::iStatsSystem> m_statsSystem;
    base::Owned<core::Renderer> m_renderer;
    base::Owned<core::Application> m_application;
    base::Owned<core::ErrorScreen> m_errorScreen;
    base::Owned<core::Console> m_console;
    base::Owned<core::iPreLoaderScreen> m_preLoaderScreen;
    bool m_initialized = false;
    bool m_inputForwarded = false;
    bool m_restartPending = false;
    bool m_drawFrames = true;

    // The frame-staged first half of the start-up; it survives a restart.
    core::StartupStages m_startup;
    Stages m_stages;
    int m_frames = 0;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{
        "app::Main", [] {
            PLATFORM = PLATFORM_DEVICE;
            for (std::string* address : {&STATS_URL, &SERVER_URL, &API_URL, &DEFINITIONS_URL, &ASSETS_URL})
                address->clear();
            // One character put back, not a text assigned: g++ -O3 misreads
            // the inlined copy of a literal here as overlapping (-Wrestrict).
            ASSETS_VERSION.assign(1, '1');
            s_instance = nullptr;
        }};
};

}  // namespace app
