// The program's one reset of what it keeps for the whole process: the tests
// call it between starts of the game, and the entry point runs it as it ends.
#include <functional>

#include "AppFakes.h"
#include "app/Main.h"
#include "clip/GClipConfig.h"
#include "core/AppTimer.h"
#include "core/Session.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "core/login/FacebookSession.h"
#include "core/platform/PlatformSettings.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/grid/Grid.h"
#include "game/iSimulationSystem.h"
#include "gui/tutorial/HeroDialog.h"
#include "support/ProcessReset.h"

namespace flows {
namespace {

// Checks that process-wide state returns to its starting values, once by calling the reset
// directly and once by letting the whole program end. The first test is a table: each Piece pairs
// a change to some static state with a predicate that holds only when the starting value is back,
// and a label for the failure message. The second runs the real start-up through the AppFlow
// fixture, confirms that the state has moved, then drops the entry point and looks at the same
// kind of statics.
struct Piece {
    const char* what;
    std::function<void()> change;
    std::function<bool()> asNew;
};

TEST(ProcessReset, PutsBackWhatEachLayerKeepsForTheProcess) {
    // Copied before any change runs, because the table overwrites both statics. The predicates
    // capture these copies by reference, so they must outlive the table.
    const std::string liveServer = core::Session::PATH_SERVER_LIVE;
    const std::string liveApp = core::PlatformSettings::FB_APP_ID_LIVE;
    const std::vector<Piece> pieces = {
        {"the switches",
         [] {
             core::Switches::ENVIRONMENT = core::Switches::DEVELOPMENT;
             core::Switches::isSOLVER = true;
         },
         [] { return core::Switches::isProduction() && !core::Switches::isSOLVER; }},
        {"the session's addresses", [] { core::Session::setAddress("PATH_SERVER_LIVE", "https://other.invalid/"); },
         [&] { return core::Session::PATH_SERVER_LIVE == liveServer; }},
        {"the platform settings",
         [] {
             core::PlatformSettings::set("FB_APP_ID_LIVE", "1");
             core::PlatformSettings::set("DESKTOP_FB_UID", "2");
         },
         [&] {
             return core::PlatformSettings::FB_APP_ID_LIVE == liveApp && core::PlatformSettings::DESKTOP_FB_UID.empty();
         }},
        {"the social session", [] { core::FacebookSession::setFb_uid("7"); },
         [] { return core::FacebookSession::fb_uid().empty(); }},
        {"the tick count", [] { core::AppTimer::tick = 99; }, [] { return core::AppTimer::tick == 0; }},
        {"the menu music", [] { core::SoundsSystem::inMenu = true; }, [] { return !core::SoundsSystem::inMenu; }},
        {"the clip clock", [] { clip::GClipConfig::useExactTime = true; },
         [] { return !clip::GClipConfig::useExactTime; }},
        {"the board's layout", [] { game::Grid::tileSize = 10; }, [] { return game::Grid::tileSize == 46; }},
        {"the difficulty scheme", [] { game::ConfigDefinition::DDA = 0; },
         [] { return game::ConfigDefinition::DDA == 2; }},
        {"the battle in flight", [] { game::iSimulationSystem::RUNNING = true; },
         [] { return !game::iSimulationSystem::RUNNING; }},
        {"the dialogs' page", [] { gui::HeroDialog::textID = 5; }, [] { return gui::HeroDialog::textID == 0; }},
        {"the entry point's endpoints", [] { app::Main::SERVER_URL = "https://other.invalid/"; },
         [] { return app::Main::SERVER_URL.empty(); }},
    };
    // Every piece is changed before the single reset, so one call has to restore them all. A new
    // entry needs a value that differs from its starting one, such as tileSize 10 against 46, or
    // its check would pass without a reset.
    for (const Piece& piece : pieces) piece.change();
    support::resetProcess();
    for (const Piece& piece : pieces) EXPECT_TRUE(piece.asNew()) << piece.what;
}

TEST_F(AppFlow, TheProgramsEndPutsTheProcessBackAsANewOneFindsIt) {
    // Development is chosen because a new process reports production; otherwise the environment
    // check at the end would prove nothing.
    support::VirtualDevice& device = makeDevice(withGraphics({{"ENVIRONMENT", "development"}}));
    start(device);
    device.runFrames(3, TICK_FRAME_MS);
    // These preconditions show that start-up really changed the statics. They are fatal, since the
    // checks after the end mean little without them.
    ASSERT_TRUE(core::Switches::isDevelopment());
    ASSERT_EQ(core::Session::platform(), "device");
    ASSERT_FALSE(app::Main::SERVER_URL.empty());
    // Letting go of the entry point is the only step between the two groups of checks, so the
    // restoring must come from its end.
    main = nullptr;
    EXPECT_TRUE(core::Switches::isProduction());
    EXPECT_EQ(core::Session::platform(), "facebook");  // a new process's, before the entry point chooses
    EXPECT_TRUE(app::Main::SERVER_URL.empty());
    EXPECT_EQ(app::Main::instance(), nullptr);
}

}  // namespace
}  // namespace flows
