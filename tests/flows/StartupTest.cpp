// The program's start-up through its entry point: the frame stages, the tick
// stages, the order in which a tick reaches its listeners, input, a restart
// from inside a click and the solver's windowless start.
#include "AppFakes.h"
#include "app/EmbeddedAssets.h"
#include "clip/ClipStructureParser.h"
#include "core/GfxLoader.h"
#include "core/render/RenderSystem.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "core/render/ostrel/NodeHandle.h"
#include "core/render/particles/ParticleEmitter.h"
#include "game/definitions/DefinitionsSystem.h"
#include "ostrel/Engine.h"
#include "runtime/FramePace.h"
#include "runtime/desktop/Http.h"
#include "support/Polling.h"

namespace flows {
namespace {

// The ticks logged between two calls.
int ticksBetween(const CallLog& p_log, const std::string& p_from, const std::string& p_to) {
    // Counts the "tick" entries from p_from up to, but not including, p_to. With the log
    // "definitions.loaded", "tick", "game.initProgress" the answer is 1, and with the two names
    // next to each other it is 0. A name that was not logged gives -1, which equals none of the
    // counts the tests expect. Both names have to be passed in the order they are logged, because
    // std::count walks forward from one to the other.
    const int from = p_log.index(p_from);
    const int to = p_log.index(p_to);
    if (from < 0 || to < 0) return -1;
    return static_cast<int>(std::count(p_log.calls.begin() + from, p_log.calls.begin() + to, "tick"));
}

// The game's own definitions system in place of the fake one.
void useRealDefinitions(std::function<void(app::Main::Classes&)>& p_extraClasses) {
    // This assigns the whole hook, so extra classes set earlier are replaced. The HTTP is looked
    // up when the factory runs and not here, which lets a test swap the device's HTTP after this
    // call, as long as it does so before the program is started.
    p_extraClasses = [](app::Main::Classes& p_classes) {
        p_classes.systems.definitions = [](runtime::iDevice& p_device) -> std::unique_ptr<core::iDefinitionsSystem> {
            return std::make_unique<game::DefinitionsSystem>(p_device.http());
        };
    };
}

// The desktop's HTTP, reading the baked content from disk as the program does.
void readBakedContent(support::VirtualDevice& p_device) {
    auto http = std::make_unique<runtime::desktop::Http>();
    // The folder is allowed while this function still owns the object. After the move below the
    // local pointer is null, so nothing can be configured through it any more.
    http->allowFileRoot(p_device.contentRoot());
    p_device.useHttp(std::move(http));
}

bool askedFor(const support::VirtualDevice& p_device, const std::string& p_action) {
    // The cast is there because the scripted HTTP is reached through a non-const accessor; the
    // loop just reads the recorded requests. The action is looked for anywhere in the body, so the
    // rest of the packet does not matter to the answer.
    for (const auto& request : const_cast<support::VirtualDevice&>(p_device).scriptedHttp().requests()) {
        if (request.body.find(p_action) != std::string::npos) return true;
    }
    return false;
}

TEST_F(AppFlow, FrameStagesRunOneAFrameAndTickStagesOneATick) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    // The wait is bounded: a start-up that stalls leaves the loop after 200 frames and fails on
    // the checks below instead of hanging the run. The same form of loop is used throughout these
    // tests.
    for (int i = 0; i < 200 && log.index("progress.loadFromLocalStore") < 0; ++i) device.runFrames(1, TICK_FRAME_MS);

    const app::Main::Stages& stages = main->stages();
    // The stages are compared as frame numbers. This check comes first and is fatal because the
    // ones below are relative to it: if the preloader was loaded in frame 1, the atlases must be
    // requested in frame 2. The interface is parsed in some frame after that, say frame 5, and
    // then the global atlas in 6 and the definitions in 7.
    ASSERT_GT(stages.preloaderLoaded, 0);
    EXPECT_EQ(stages.globalAtlasesRequested, stages.preloaderLoaded + 1);
    // The stage waits for the atlases; each of their files fails a frame later here.
    EXPECT_GT(stages.parseUi, stages.globalAtlasesRequested);
    EXPECT_EQ(stages.parseGlobal, stages.parseUi + 1);
    EXPECT_EQ(stages.definitions, stages.parseGlobal + 1);
    EXPECT_EQ(definitions->address, "file:" + device.contentRoot() + "/definitions/");

    // From here the unit is the tick and no longer the frame. Loaded definitions lead to the
    // progress being set up before another tick is logged, while each of the two steps after that
    // takes one tick more.
    EXPECT_EQ(ticksBetween(log, "definitions.loaded", "game.initProgress"), 0);
    EXPECT_EQ(ticksBetween(log, "game.initProgress", "game.onAllLoaded"), 1);
    EXPECT_EQ(ticksBetween(log, "game.onAllLoaded", "progress.loadFromLocalStore"), 1);
    // The connect stage and the client's first tick share that tick: the packet is out.
    EXPECT_TRUE(askedFor(device, "app:connect"));
    EXPECT_LT(log.index("gui.setTargetBar 0.8"), log.index("definitions.init"));
    EXPECT_LT(log.index("gui.setTargetBar 0.9"), log.index("gui.onStartConnecting"));
    EXPECT_LT(log.index("gui.onStartConnecting"), log.index("progress.exportData"));
}

TEST_F(AppFlow, TheFirstPictureIsShownBeforeTheEngineStartBuildsTheApplication) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    // The -1 tells a callback that did not run from one that ran before any picture was presented,
    // which would leave 0.
    int shownWhenStarted = -1;
    // The listener has to be added between start() and the first frame, since the renderer exists
    // by then but its event is raised inside that frame. It records the number of pictures
    // presented at that moment.
    main->renderer()->s_onInitialized.add(&log, [&] { shownWhenStarted = device.virtualStage().presented(); });
    device.runFrames(1, TICK_FRAME_MS);
    // The first frame's picture (the preloader) was on the screen before the
    // application and its systems were made, in that same frame.
    EXPECT_EQ(shownWhenStarted, 1);
    // The count is still 1 after the whole frame, so building the application did not present a
    // second picture.
    EXPECT_EQ(device.virtualStage().presented(), 1);
    EXPECT_EQ(log.count("gui.initialize"), 1);
    EXPECT_TRUE(main->renderer()->initialized());
}

TEST_F(AppFlow, TheStartUpAsksForFramesATickApartUntilItIsDone) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    readBakedContent(device);
    start(device);
    // The flag passes through three states here: off after start() because no frame has run, on
    // while the stages are being worked through, and off again by the frame after the game has
    // heard that the application is initialized.
    EXPECT_FALSE(runtime::FramePace::starting());
    device.runFrames(3, TICK_FRAME_MS);
    EXPECT_TRUE(runtime::FramePace::starting());
    // This device reads files through the desktop HTTP instead of the scripted one, so the test
    // polls for the result and does not rely on a fixed number of frames.
    const bool started = support::pollUntil([&] { device.runFrames(1, TICK_FRAME_MS); },
                                            [&] { return log.count("game.onAppInitialized") > 0; });
    ASSERT_TRUE(started);
    device.runFrames(1, TICK_FRAME_MS);
    EXPECT_FALSE(runtime::FramePace::starting());
    // The pace is static state that outlives the program object, so ending the program must not
    // leave it switched on for whatever runs next.
    main = nullptr;
    EXPECT_FALSE(runtime::FramePace::starting());
}

TEST_F(AppFlow, ATickReachesTheSoundsThenTheStatisticsThenTheApplication) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    for (int i = 0; i < 200 && log.index("definitions.loaded") < 0; ++i) device.runFrames(1, TICK_FRAME_MS);
    device.runFrames(2, TICK_FRAME_MS);  // the sounds are loaded by now

    int landedBeforeStats = -1;
    // The hook runs in the middle of the tick, when the statistics are reached, and counts the
    // landing sounds played so far. If the sounds were ticked after the statistics, it would find
    // 0 instead of 1.
    stats->onTickHook = [&] {
        const auto played = device.recorder().played();
        landedBeforeStats = static_cast<int>(std::count(played.begin(), played.end(), "unitconnect1"));
    };
    // A "land" entry in the buffer comes out of the recorder as "unitconnect1", which is the name
    // the hook counts.
    main->application()->sounds()->soundsBuffer().push_back("land");
    // The log is emptied so that it holds a single frame, which gives the first and last entries
    // below their meaning.
    log.calls.clear();
    device.runFrames(1, TICK_FRAME_MS);
    EXPECT_EQ(landedBeforeStats, 1);
    // Exactly one entry may be "stats.tick": a log of "stats.tick", one game call and "tick" has 3
    // entries and 2 without it, and 2 + 1 equals 3. A second statistics tick would break the sum.
    EXPECT_EQ(log.without("stats.tick").size() + 1, log.calls.size());
    EXPECT_EQ(log.calls.front(), "stats.tick");
    EXPECT_EQ(log.calls.back(), "tick");
}

TEST_F(AppFlow, InputReachesTheGameOnlyOnceTheConnectStageHasBegunAndWhileUnlocked) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    // This tap comes before the connect stage and has to be dropped, not kept for later. The count
    // of 1 after the second tap shows that too, since a postponed tap would make it 2.
    device.tap(10, 10);
    device.runFrames(3, TICK_FRAME_MS);
    EXPECT_EQ(log.count("game.onMouseDown"), 0);

    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    ASSERT_TRUE(main->application()->initialized());  // the refused connect finished it
    device.tap(10, 10);
    device.key(runtime::keys::BACK);
    device.runFrames(4, TICK_FRAME_MS);
    EXPECT_EQ(log.count("game.onMouseDown"), 1);
    EXPECT_EQ(log.count("game.onMouseUp"), 1);
    EXPECT_EQ(log.count("game.onKeyUp"), 1);
    EXPECT_FALSE(device.quitStatus());  // with a GUI, the back key never ends the program

    // The count stays at the 1 reached above, so a locked game hears nothing of the third tap.
    game->locked = true;
    device.tap(10, 10);
    device.runFrames(2, TICK_FRAME_MS);
    EXPECT_EQ(log.count("game.onMouseDown"), 1);
}

TEST_F(AppFlow, AResetFromInsideAClickRebuildsTheApplicationOnceTheClickIsOver) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    // The hooks are nested because no game exists yet: the outer one is called with the game once
    // it is made, and the inner one when that game is clicked. The outer one must be set before
    // start().
    onGameMade = [this](FakeGame& p_game) {
        p_game.onClick = [this](FakeGame& p_self) {
            p_self.pressReset();
            // Still whole: the rest of the click runs on the old systems.
            log.add(p_self.isDestroyed() || main->application()->isDestroyed() ? "click: gone" : "click: alive");
        };
    };
    start(device);
    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    // The old application is gone after the click, so this pointer serves for comparing addresses
    // and must not be dereferenced later.
    const core::Application* before = main->application();

    device.tap(10, 10);
    device.runFrames(1, TICK_FRAME_MS);
    EXPECT_EQ(log.count("click: alive"), 1);
    // Together the two comparisons fix the order: the reset is asked for, the click finishes on
    // the living systems, and then the old game is destroyed. Destroying it directly in the reset
    // would pull the systems from under the code that is still running the click.
    EXPECT_LT(log.index("game.reset"), log.index("click: alive"));
    EXPECT_LT(log.index("click: alive"), log.index("game.destroy"));
    EXPECT_EQ(log.count("gui.destroy"), 1);
    EXPECT_NE(main->application(), before);

    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    EXPECT_EQ(log.count("gui.initialize"), 2);
    EXPECT_EQ(log.count("game.onAppInitialized"), 2);
}

TEST_F(AppFlow, TheErrorScreensRestartLabelRebuildsTheApplication) {
    // The environment matters to the test, because in production the error screen has no restart
    // label to tap.
    support::VirtualDevice& device = makeDevice(withGraphics({{"ENVIRONMENT", "development"}}));
    start(device);
    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    core::ErrorScreen::showError("broken");
    ASSERT_TRUE(main->errorScreen().restartVisible());
    // The label sits at the bottom middle of the stage.
    device.tap(device.stage().width() / 2.0, device.stage().height() - 15);
    for (int i = 0; i < 200 && log.count("gui.initialize") < 2; ++i) device.runFrames(1, TICK_FRAME_MS);
    EXPECT_EQ(log.count("gui.initialize"), 2);
    EXPECT_FALSE(main->errorScreen().shown());
    // The pictures went with the old application; the compiled-in font is back.
    EXPECT_NE(main->renderer()->getContext()->font(app::Main::FONT_NAME), nullptr);
    EXPECT_TRUE(main->renderer()->getContext()->textures().has(app::Main::FONT_TEXTURE));
}

TEST_F(AppFlow, ARestartLetsGoOfEveryPictureAndClipOfTheOldApplication) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    // The store belongs to the engine's context, which stays through a restart of the application.
    // That is why this reference can still be used after restart() below.
    ostrel::TextureStore& textures = main->renderer()->getContext()->textures();

    // A clip shown by the old application, and a picture it made.
    const std::string clipId = "An_Ui_Icon_Menu_Loader_loading";
    core::RenderSystem renderSystem;
    renderSystem.init();
    base::Owned<core::iPuppet> puppet = renderSystem.createPuppet();
    puppet->loadEmbedded(clipId, EmbeddedAssets::An_Ui_Icon_Menu_Loader_loading_ATLAS.bytes(),
                         EmbeddedAssets::An_Ui_Icon_Menu_Loader_loading_GFX.bytes(),
                         EmbeddedAssets::An_Ui_Icon_Menu_Loader_loading_JSON.text());
    // Dropping the puppet does not drop the parsed structure, as the check on the known structures
    // below shows. Forgetting it is therefore left to the restart.
    puppet = nullptr;
    const auto bitmap = EmbeddedAssets::An_Ui_Icon_Menu_Loader_loading_GFX.bitmap(device.bitmaps());
    ASSERT_TRUE(bitmap);
    textures.makeFromBitmap("old_picture", *bitmap);
    ASSERT_TRUE(clip::ClipStructureParser::knownStructures().contains(clipId));
    const std::vector<std::string> before = textures.ids();
    // At least three textures must be there beforehand, or the check that the restart removed
    // pictures would prove little.
    ASSERT_GT(before.size(), 2u);

    main->restart();
    device.runFrames(1, TICK_FRAME_MS);
    EXPECT_FALSE(clip::ClipStructureParser::knownStructures().contains(clipId));
    // Only what the new application made again is there: the compiled-in font.
    for (const std::string& id : textures.ids()) EXPECT_TRUE(id.starts_with(app::Main::FONT_TEXTURE)) << id;
    // An empty store would pass the loop above without a single check, so the font's presence is
    // asked for separately.
    EXPECT_TRUE(textures.has(app::Main::FONT_TEXTURE));
    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    EXPECT_TRUE(main->application()->initialized());
    EXPECT_FALSE(main->errorScreen().shown()) << main->errorScreen().message();
}

TEST_F(AppFlow, TheSharedParticleHostHangsOnTheEffectsLayerAndMovesOnceTheStartUpIsDone) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    device.runFrames(1, TICK_FRAME_MS);
    core::GParticlesComponent* host = main->application()->particles();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(gui->services.particles, host);
    const ostrel::Node* effects = core::nodeOf(main->renderer()->effectsContainer());
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(host->container(), nullptr);
    EXPECT_EQ(core::nodeOf(host->container())->parent(), effects);

    auto emitter = base::makeOwned<core::ParticleEmitter>();
    // Ownership moves to the host with addEmitter, so a plain pointer is kept for looking at the
    // emitter. It is valid while the host holds the emitter and is not used after the restart
    // below.
    core::ParticleEmitter* sparks = emitter.get();
    host->addEmitter(std::move(emitter));
    device.runFrames(3, TICK_FRAME_MS);
    EXPECT_EQ(sparks->time(), 0);  // still loading: the host waits

    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    // The emitter may already have moved by the time the application is initialized, so the check
    // compares against its present time and not against 0.
    const double time = sparks->time();
    device.runFrames(2, TICK_FRAME_MS);
    EXPECT_GT(sparks->time(), time);

    // The plain host pointer must not be followed once the restart has destroyed the component.
    // The reference is taken beforehand because it can still be asked whether its object is gone.
    const base::Ref<core::GParticlesComponent> kept(host);
    main->restart();
    device.runFrames(1, TICK_FRAME_MS);
    EXPECT_TRUE(kept.isDestroyed());
    EXPECT_NE(main->application()->particles(), nullptr);
}

TEST_F(AppFlow, WithNoScreensToCloseEscapeEndsTheDesktopProgram) {
    // Null factories leave the application without a GUI and without a game. The start-up then
    // does not get as far as loading the progress, and the back key ends the program with status
    // 0, whereas with a GUI it does not.
    extraClasses = [](app::Main::Classes& p_classes) {
        p_classes.systems.gui = nullptr;
        p_classes.systems.game = nullptr;
    };
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    device.runFrames(10, TICK_FRAME_MS);
    EXPECT_EQ(log.count("progress.loadFromLocalStore"), 0);
    device.key(runtime::keys::BACK);
    device.runFrames(3, TICK_FRAME_MS);
    EXPECT_EQ(device.quitStatus(), 0);
}

TEST_F(AppFlow, AnUncaughtErrorShowsTheErrorScreenAndStopsTheTicks) {
    // Outside production the screen shows the message itself.
    support::VirtualDevice& device = makeDevice(withGraphics({{"ENVIRONMENT", "development"}}));
    start(device);
    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    game->failUpdate = true;
    device.runFrames(1, TICK_FRAME_MS);
    ASSERT_TRUE(main->errorScreen().shown());
    EXPECT_NE(main->errorScreen().message().find("the board fell over"), std::string::npos);
    // The ticks are counted after the error is on the screen, so it makes no difference whether
    // the failing tick itself was logged. The five frames that follow must add none.
    const int ticks = log.count("tick");
    device.runFrames(5, TICK_FRAME_MS);
    EXPECT_EQ(log.count("tick"), ticks);
}

TEST_F(AppFlow, TheSolverStartsWithoutAWindowAndPlaysOnceTheStartUpIsDone) {
    support::VirtualDevice::Options options;
    options.parameters = {{"IS_SOLVER", "1"}};
    support::VirtualDevice& device = makeDevice(options);
    start(device);
    EXPECT_FALSE(core::Switches::isGRAPHIC_ON);
    for (int i = 0; i < 200 && log.index("game.onSolveStartClick") < 0; ++i) device.runFrames(1, TICK_FRAME_MS);
    EXPECT_GE(log.index("game.onSolveStartClick"), 0);
    // The index is exactly one higher, so solving begins as the very next logged call after the
    // game is told that the application is initialized.
    EXPECT_EQ(log.index("game.onSolveStartClick"), log.index("game.onAppInitialized") + 1);
    EXPECT_FALSE(main->errorScreen().shown());
    EXPECT_TRUE(device.uncaughtErrors().empty());
}

TEST_F(AppFlow, AStartThatFailsWithoutAnExceptionObjectStillNamesWhereItFailed) {
    extraClasses = [](app::Main::Classes& p_classes) {
        // An int is not derived from std::exception and carries no message. The text on the error
        // screen can therefore come just from the place that caught it, which is what the check on
        // "onRendererInitialized failed" looks for.
        p_classes.systems.gui = []() -> base::Owned<core::iGuiSystem> { throw 42; };
    };
    // Outside production the screen shows the message itself.
    support::VirtualDevice& device = makeDevice(withGraphics({{"ENVIRONMENT", "development"}}));
    start(device);
    device.runFrames(3, TICK_FRAME_MS);
    ASSERT_TRUE(main->errorScreen().shown());
    EXPECT_NE(main->errorScreen().message().find("onRendererInitialized failed"), std::string::npos)
        << main->errorScreen().message();
}

TEST_F(AppFlow, ALevelParameterThatDoesNotUnpackIsRefusedAndTheRunKeepsToACopy) {
    std::vector<std::string> lines;
    // The output is redirected before start(), because the refusal is logged during it. The
    // callback holds a reference to the local vector, so it has to be taken off again before the
    // test returns.
    core::Debug::setOutput([&lines](const std::string& p_line) { lines.push_back(p_line); });
    extraClasses = [](app::Main::Classes& p_classes) {
        p_classes.unpackLevel = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    };
    support::VirtualDevice& device = makeDevice(withGraphics({{"LEVEL", "not packed"}}));
    start(device);
    // The two switches say different things: LEVEL_GIVEN stays true because the parameter was
    // supplied, while LEVEL_DATA is empty because nothing could be unpacked from it.
    EXPECT_TRUE(core::Switches::LEVEL_GIVEN);
    EXPECT_TRUE(core::Switches::LEVEL_DATA.empty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& p_line) {
        return p_line.find("[ERROR] [Main] refused the level of the LEVEL parameter") != std::string::npos;
    }));
    for (int i = 0; i < 300 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    EXPECT_TRUE(main->application()->initialized());  // the map stays usable
    core::Debug::setOutput(nullptr);
}

// The desktop opens no window for a number whose whole part is not 0; the game
// must then draw nothing, or it would wait for a window that never comes.
TEST_F(AppFlow, TheSolverSwitchReadsTheWholePartAsTheDeviceDoes) {
    // The fraction is cut off before the comparison with 0: "1.5" becomes 1 and switches the
    // solver on, "0.5" becomes 0 and leaves it off. The sign does not matter, so "-2" switches it
    // on as well.
    for (const auto& [value, on] : std::vector<std::pair<std::string, bool>>{
             {"1", true}, {"1.5", true}, {"-2", true}, {"0", false}, {"0.5", false}, {"", false}}) {
        support::VirtualDevice::Options options;
        options.parameters = {{"IS_SOLVER", value}};
        start(makeDevice(options));
        EXPECT_EQ(core::Switches::isSOLVER, on) << value;
        EXPECT_EQ(core::Switches::isGRAPHIC_ON, !on) << value;
        // The switches are static and would carry one case's values into the next. The program is
        // released first, then what it left to the reaper is collected, and the switches are reset
        // last, when the program no longer needs them.
        main = nullptr;
        base::Reaper::collect();
        core::Switches::reset();
    }
}

}  // namespace
}  // namespace flows

namespace flows {
namespace {

TEST_F(AppFlow, TheShippedDefinitionsLoadFromTheBakedContentWithNoServer) {
    // The factory has to be in place before start(), or the application would be built with the
    // fake definitions and the shipped files would not be read at all.
    useRealDefinitions(extraClasses);
    support::VirtualDevice& device = makeDevice(withGraphics());
    readBakedContent(device);
    start(device);
    const bool started = support::pollUntil([&] { device.runFrames(1, TICK_FRAME_MS); },
                                            [&] { return log.count("game.onAppInitialized") > 0; });
    EXPECT_TRUE(started);
    EXPECT_FALSE(main->errorScreen().shown()) << main->errorScreen().message();
}

TEST_F(AppFlow, TheStartUpWaitsForItsPicturesAndRegistersTheGlobalAtlases) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    readBakedContent(device);
    start(device);
    const bool started = support::pollUntil([&] { device.runFrames(1, TICK_FRAME_MS); },
                                            [&] { return log.count("game.onAppInitialized") > 0; });
    ASSERT_TRUE(started);
    EXPECT_FALSE(main->errorScreen().shown()) << main->errorScreen().message();

    const app::Main::Stages& stages = main->stages();
    EXPECT_GT(stages.parseUi, stages.globalAtlasesRequested);
    EXPECT_EQ(stages.parseGlobal, stages.parseUi + 1);
    const ostrel::TextureStore& textures = main->renderer()->getContext()->textures();
    EXPECT_TRUE(textures.has("ui.png"));
    EXPECT_TRUE(textures.has("global.png"));
    EXPECT_TRUE(textures.has("dev"));  // a region of a start-up atlas
    // Registered pages are let go; the GUI's own atlas and clips stay for it.
    EXPECT_EQ(core::GfxLoader::getGfx("exports/ATLASES/ui"), nullptr);
    EXPECT_NE(core::GfxLoader::getGfx("exports/ATLASES/ui_popups"), nullptr);
    EXPECT_NE(core::GfxLoader::getAnimationGfx("UI/An_Ui/An_Ui"), nullptr);
    EXPECT_NE(core::GfxLoader::getAnimationGfx("UI/An_Ui_Map_Level_Unlock/An_Ui_Map_Level_Unlock"), nullptr);
    EXPECT_NE(core::GfxLoader::getTexture("default/loading_screen_1"), nullptr);
}

TEST_F(AppFlow, ClipPagesThatDoNotComeAreLoggedAndTheStartUpGoesOn) {
    std::vector<std::string> lines;
    core::Debug::setOutput([&lines](const std::string& p_line) { lines.push_back(p_line); });
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    for (int i = 0; i < 300 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    // A missing clip page costs a log line and no more. A missing page of the interface's atlas is
    // treated differently and stops the start-up.
    EXPECT_TRUE(main->application()->initialized());
    EXPECT_FALSE(main->errorScreen().shown()) << main->errorScreen().message();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& p_line) {
        return p_line.find("GfxLoader.ioError_handler") != std::string::npos;
    }));
    EXPECT_EQ(core::GfxLoader::getAnimationGfx("UI/An_Ui/An_Ui", false), nullptr);
    core::Debug::setOutput(nullptr);
}

// Without the interface's atlas nothing of the game could be played: the
// start-up ends on the error screen, whose restart fetches the page again.
TEST_F(AppFlow, AMissingAtlasPageEndsTheStartUpOnTheErrorScreen) {
    struct Case {
        const char* environment;
        const char* shown;
        bool restart;
    };
    // Each case pairs an environment with the text the player sees and whether a restart is
    // offered. Production hides the cause behind a general text and offers no restart; the other
    // two name the page that failed.
    for (const Case& c : {Case{"production", core::ErrorScreen::PRODUCTION_TEXT, false},
                          Case{"test", "loadAtlas ui.png", true}, Case{"development", "loadAtlas ui.png", true}}) {
        SCOPED_TRACE(c.environment);
        std::vector<std::string> lines;
        core::Debug::setOutput([&lines](const std::string& p_line) { lines.push_back(p_line); });
        // The page is named before the device is made, so that its request already fails during
        // the first start-up.
        missingPages = {"ui"};
        support::VirtualDevice& device = makeDevice(withGraphics({{"ENVIRONMENT", c.environment}}));
        start(device);
        for (int i = 0; i < 300 && !main->errorScreen().shown(); ++i) device.runFrames(1, TICK_FRAME_MS);
        ASSERT_TRUE(main->errorScreen().shown());
        EXPECT_EQ(main->errorScreen().message(), c.shown);
        EXPECT_EQ(main->errorScreen().restartVisible(), c.restart);
        // The engine's counter keeps to the bottom edge, off the message at the top.
        if (const ostrel::Engine* engine = main->renderer()->getContext(); engine->statsVisible()) {
            // The counter has to begin in the lowest 20 units: on a stage 814 high, that means
            // below 794.
            EXPECT_GT(engine->statsY(), device.stage().height() - 20);
        }
        // The log line is compared as a whole and in all three environments, so the cause is on
        // record even in production, where the screen does not show it.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const std::string& p_line) { return p_line == "[CRITICAL] loadAtlas ui.png"; }));
        // The start-up stops there: no tick reaches the game any more.
        const int ticks = log.count("tick");
        device.runFrames(20, TICK_FRAME_MS);
        EXPECT_EQ(log.count("tick"), ticks);
        EXPECT_FALSE(main->application()->initialized());

        if (c.restart) {
            // The requests are counted afresh at each call, so calling this before and after the
            // restart shows whether the page was fetched again. Comparing just the start of the
            // URL lets anything follow the page's address.
            const auto pageRequests = [&device] {
                return std::count_if(device.scriptedHttp().requests().begin(), device.scriptedHttp().requests().end(),
                                     [&device](const runtime::HttpRequest& p_request) {
                                         return p_request.url.starts_with(pageAddress(device, "ui"));
                                     });
            };
            const auto asked = pageRequests();
            // The route is taken away before the tap; otherwise the restarted application would
            // run into the same missing page and end on the error screen again.
            device.scriptedHttp().unroute(pageAddress(device, "ui"));  // the page is back
            device.tap(device.stage().width() / 2.0, device.stage().height() - 15);
            for (int i = 0; i < 300 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
            EXPECT_GT(pageRequests(), asked);
            EXPECT_TRUE(main->application()->initialized());
            EXPECT_FALSE(main->errorScreen().shown()) << main->errorScreen().message();
        }
        // One fixture serves all the cases, so each has to clear up after itself. The output is
        // detached because the vector it writes to ends with this pass of the loop, and the
        // program is gone before the process-wide state is reset. Clearing the log keeps this
        // case's calls out of the next one.
        core::Debug::setOutput(nullptr);
        main = nullptr;
        base::Reaper::collect();
        support::resetProcess();
        log.calls.clear();
    }
}

TEST_F(AppFlow, DefinitionsFromAFolderNamedByParameterAreRead) {
    useRealDefinitions(extraClasses);
    // The folder is allowed by nothing but the parameter that names it.
    const std::string folder = "file:" + support::VirtualDevice::buildFolder() + "/content/definitions/";
    support::VirtualDevice& device = makeDevice(withGraphics({{"DEFINITIONS_URL", folder}}));
    // This HTTP is a fresh one on which the test allows no folder. Reading the definitions can
    // therefore succeed only if the start-up itself allows the folder given in DEFINITIONS_URL.
    device.useHttp(std::make_unique<runtime::desktop::Http>());
    start(device);
    const bool started = support::pollUntil([&] { device.runFrames(1, TICK_FRAME_MS); },
                                            [&] { return log.count("game.onAppInitialized") > 0; });
    EXPECT_TRUE(started);
    EXPECT_FALSE(main->errorScreen().shown()) << main->errorScreen().message();
}

}  // namespace
}  // namespace flows
