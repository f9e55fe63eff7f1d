// The screen metrics for the stages the game meets, and the display size the
// board chooses its size by.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "core/render/CoreScreen.h"
#include "support/VirtualStage.h"

namespace rendertest {
namespace {

// Measures virtual stages of many sizes and compares the metrics that CoreScreen derives from
// them. The measure() helper builds a stage without GL, starts the session for the given system
// and returns an initialised screen. The stage stays in the fixture, so a test can resize it and
// call initFromStage(true) to have it measured again. Another measure() replaces that stage, so
// the tests let go of one screen before they ask for the next.
class ScreenMetricsTest : public ::testing::Test {
protected:
    void SetUp() override { core::Switches::reset(); }
    void TearDown() override {
        core::Session::reset();
        core::Switches::reset();
        base::Reaper::collect();
    }
    // The same system description goes to the session and to the screen, so both agree on the
    // device. The caller owns the screen.
    base::Owned<core::CoreScreen> measure(int p_width, int p_height, const runtime::SystemInfo& p_system = {}) {
        m_stage = std::make_unique<support::VirtualStage>(p_width, p_height, false);
        core::Session::initWithoutStore(p_system);
        base::Owned<core::CoreScreen> screen = base::makeOwned<core::CoreScreen>();
        screen->init(*m_stage, p_system);
        return screen;
    }
    // Declared before the stage, so it is destroyed after it and collects lines from the first
    // measure() on.
    LogCapture log;
    std::unique_ptr<support::VirtualStage> m_stage;
};

TEST_F(ScreenMetricsTest, StagesGiveTheirMetrics) {
    struct Case {
        int width, height;
        int appHeight;
        double appScale;
        int ratio;
        int gameOffsetY;
    };
    // For 480 x 800 the scale is 480 / 320 = 1.5, the height 800 / 1.5 = 533 and the ratio 167.
    // gameOffsetY is the fixed game height less the app height: 566 - 533 = 33, and -2 for 568.
    const Case cases[] = {
        {459, 814, 567, 459 / 320.0, 177, -1},  // the desktop window: guiScale 1
        {360, 640, 568, 1.125, 178, -2},       {480, 800, 533, 1.5, 167, 33},    {768, 1024, 426, 2.4, 133, 140},
        {1536, 2048, 426, 4.8, 133, 140},      {2048, 1536, 426, 4.8, 133, 140},  // held sideways: the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        base::Owned<core::CoreScreen> screen = measure(c.width, c.height);
        EXPECT_EQ(screen->appWidth(), 320);
        EXPECT_EQ(screen->appHeight(), c.appHeight);
        EXPECT_DOUBLE_EQ(screen->appScale(), c.appScale);
        EXPECT_EQ(screen->ratio(), c.ratio);
        EXPECT_DOUBLE_EQ(screen->guiScale(), 177.0 / c.ratio);
        // The same as appScale / guiScale, written with the ratio.
        EXPECT_DOUBLE_EQ(screen->transformScale(), c.appScale * c.ratio / 177.0);
        EXPECT_EQ(screen->gameOffsetY(), c.gameOffsetY);
        EXPECT_EQ(screen->gameWidth(), 320);
        EXPECT_EQ(screen->gameHeight(), 566);
        EXPECT_EQ(screen->assetsScale(), 0.5);
        // The shorter side counts as the width, so 2048 x 1536 reports 1536 and shares its other
        // metrics with the upright stage.
        EXPECT_EQ(screen->width(), std::min(c.width, c.height));
    }
}

TEST_F(ScreenMetricsTest, TheDisplaySizeIsTheDiagonalInWholeInches) {
    struct Case {
        int width, height;
        double dpi;
        int inches;
    };
    // The diagonal in pixels over the DPI, rounded to one decimal and then cut: 734.3 / 160 =
    // 4.59, then 4.6, then 4. The rounding matters in the first case, where cutting 4.995 at once
    // would give 4.
    const Case cases[] = {
        {360, 640, 147, 5},    // 4.995 rounds to 5.0
        {360, 640, 160, 4},    // 4.59: a small screen
        {1920, 1080, 96, 22},  // 22.95 rounds to 22.9
        {1080, 1920, 0, 0},    // no DPI reported: nothing divides by it
        {1080, 1920, -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " at " << c.dpi);
        runtime::SystemInfo system;
        system.screenWidth = c.width;
        system.screenHeight = c.height;
        system.dpi = c.dpi;
        // The stage is the same in every case, because the size comes from the system's screen and
        // not from the stage.
        EXPECT_EQ(measure(459, 814, system)->displaySize(), c.inches);
    }
}

TEST_F(ScreenMetricsTest, OnlyPhonesAndTabletsKnowTheirWidthInInches) {
    runtime::SystemInfo phone;
    phone.os = runtime::OperatingSystem::Android;
    phone.runtimeVersion = "AND 13,9";
    phone.dpi = 0;
    EXPECT_EQ(measure(360, 640, phone)->getScreenWidthInches(), 0);
    // 360 stage pixels at 160 DPI make 2.25 inches. With a DPI of 0 the answer above is 0 and not
    // a division by zero.
    phone.dpi = 160;
    EXPECT_DOUBLE_EQ(measure(360, 640, phone)->getScreenWidthInches(), 2.25);
    runtime::SystemInfo desktop;
    EXPECT_EQ(measure(360, 640, desktop)->getScreenWidthInches(), 0);
}

TEST_F(ScreenMetricsTest, SmallIpadsSwitchTheEffectsOff) {
    runtime::SystemInfo ipad;
    ipad.os = runtime::OperatingSystem::Ios;
    ipad.runtimeVersion = "IOS 13,9";
    ipad.osText = "iPhone OS 9.3 iPad4,1";
    const struct {
        int width, height;
        // Here the way the tablet is held matters, unlike for the metrics: 1536 x 2048 keeps the
        // effects, the same screen sideways loses them.
        bool effects;
    } cases[] = {{768, 1024, false}, {1536, 2048, true}, {2048, 1536, false}};
    for (const auto& c : cases) {
        // The measurement changes a static switch, so each case starts from the defaults and not
        // from the false left by the one before.
        core::Switches::reset();
        measure(c.width, c.height, ipad);
        EXPECT_EQ(core::Switches::EFFECTS_ENABLED, c.effects) << c.width << " x " << c.height;
        EXPECT_TRUE(core::Switches::GAME_ENABLED);
    }
}

TEST_F(ScreenMetricsTest, AStageWithoutSizeOrOnWindowsMeasuresAsTheWindow) {
    runtime::SystemInfo windows;
    // Only the version text is set, so it alone makes the 1000 x 700 stage count as the 459 x 814
    // window.
    windows.runtimeVersion = "WIN 13,9";
    for (auto [width, height, system] : {std::tuple{0, 0, runtime::SystemInfo{}}, std::tuple{1000, 700, windows}}) {
        base::Owned<core::CoreScreen> screen = measure(width, height, system);
        EXPECT_EQ(screen->width(), 459);
        EXPECT_EQ(screen->appHeight(), 567);
        EXPECT_EQ(screen->ratio(), 177);
        EXPECT_DOUBLE_EQ(screen->guiScale(), 1);
    }
}

TEST_F(ScreenMetricsTest, EveryRecomputationIsAnnounced) {
    base::Owned<core::CoreScreen> screen = measure(360, 640);
    int resizes = 0;
    // Added after measure(), so the first measurement is not counted. The resized stage and the
    // recomputation together must announce once.
    screen->s_onResize.add(this, [&resizes] { ++resizes; });
    m_stage->resize(768, 1024);
    screen->initFromStage(true);
    EXPECT_EQ(resizes, 1);
    screen = nullptr;  // destroying empties the signal
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(log.lines.front(), "[INFO] [Appl] OS version: LNX 13,9");
}

// A phone lays out again for its new screen; a desktop window keeps the
// layout of its first stage and only zooms it, whatever moment it is resized at.
TEST_F(ScreenMetricsTest, APhoneIsMeasuredAgainOnAResizeWhereADesktopWindowOnlyZooms) {
    runtime::SystemInfo phone;
    phone.runtimeVersion = "AND 13,9";
    // The last three columns are what is expected after the second size. A desktop window keeps
    // appHeight and ratio from its first size: started at 360 x 800 it stays at 711 and 222, and
    // only the scale becomes 324 / 320.
    const struct Case {
        const char* name;
        runtime::SystemInfo system;
        int firstWidth, firstHeight, width, height;
        int appHeight, ratio;
        double appScale;
    } cases[] = {
        {"phone", phone, 360, 640, 768, 1024, 426, 133, 2.4},
        // 360 x 638: the stage a 360 x 800 window gives a game started at 459 x 814.
        {"desktop, narrower", {}, 459, 814, 360, 638, 567, 177, 1.125},
        {"desktop, landscape", {}, 459, 814, 406, 720, 567, 177, 406.0 / 320},
        {"desktop started tall", {}, 360, 800, 324, 720, 711, 222, 324.0 / 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base::Owned<core::CoreScreen> screen = measure(c.firstWidth, c.firstHeight, c.system);
        m_stage->resize(c.width, c.height);
        screen->initFromStage(true);
        EXPECT_EQ(screen->width(), c.width);
        EXPECT_EQ(screen->height(), c.height);
        EXPECT_EQ(screen->appHeight(), c.appHeight);
        EXPECT_EQ(screen->ratio(), c.ratio);
        EXPECT_DOUBLE_EQ(screen->guiScale(), 177.0 / c.ratio);
        EXPECT_DOUBLE_EQ(screen->appScale(), c.appScale);
        EXPECT_DOUBLE_EQ(screen->transformScale(), c.appScale / screen->guiScale());
        // The main camera's world fits the stage at that zoom.
        EXPECT_LE(320 * screen->appScale(), c.width + 1e-9);
        // Tight in the narrow case: 567 * 1.125 = 637.9 in a height of 638. The small allowance
        // only absorbs floating-point error.
        EXPECT_LE(screen->appHeight() * screen->appScale(), c.height + 1e-9);
    }
}

}  // namespace
}  // namespace rendertest
