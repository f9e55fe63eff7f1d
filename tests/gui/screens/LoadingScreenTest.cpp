// The loading screen: the bar's pace per stage, its clamping at the target,
// the hint and the countdown, the tap to continue, and the pictures it lets go.
#include "gui/screens/LoadingScreen.h"

#include "../GuiFixture.h"
#include "core/GfxLoader.h"

namespace {

// Leaves each test a screen that is built but not yet shown, with its four pictures loading. Tests
// call show() themselves, since a hidden screen behaves differently.
class LoadingScreenTest : public guitest::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        if (IsSkipped()) return;
        for (const char* path : {gui::LoadingScreen::BACKGROUND, gui::LoadingScreen::BAR_BACK,
                                 gui::LoadingScreen::BAR_FILL, gui::LoadingScreen::BAR_FRONT}) {
            // The picture has to be installed before its load is asked for, and all four are asked
            // for before the loader starts.
            install(path, std::string(path) + ".png");
            core::GfxLoader::load(path);
        }
        core::GfxLoader::start();
        screen = base::makeOwned<gui::LoadingScreen>(bag.get());
        screen->init();
    }
    void TearDown() override {
        // The screen goes while the base fixture's renderer and bag, which it was built on, are
        // still there.
        screen = nullptr;
        GuiFixture::TearDown();
    }
    base::Owned<gui::LoadingScreen> screen;
};

TEST_F(LoadingScreenTest, EachStageSetsItsPaceAndTheBarJumpsToWhereThePreviousStageWasHeading) {
    screen->show(guiLayer());
    screen->setTargetBar(0.3);
    // Five updates draw 0.125, so the first stage moves 0.025 per update and is still well short
    // of its 0.3.
    for (int i = 0; i < 5; ++i) screen->onUpdate(16);
    EXPECT_NEAR(screen->drawnBar(), 0.125, 1e-9);

    struct Stage {
        double target;
        double speed;
    };
    // The order matters, as each stage starts from the target before it. Setting 0.6 puts the
    // value at 0.3 at once, though only 0.125 is drawn; the next update then draws 0.3 + 0.1 =
    // 0.4.
    const Stage stages[] = {{0.6, 0.1}, {0.8, 0.022}, {0.9, 0.014}, {1.0, 0.014}};
    double previous = 0.3;
    for (const Stage& stage : stages) {
        screen->setTargetBar(stage.target);
        EXPECT_DOUBLE_EQ(screen->speed(), stage.speed) << stage.target;
        EXPECT_DOUBLE_EQ(screen->currentBar(), previous) << "the value jumps, the drawing waits";
        // A long tick moves the bar by one step as a short one does.
        screen->onUpdate(500);
        EXPECT_NEAR(screen->drawnBar(), previous + stage.speed, 1e-9) << stage.target;
        // Far more updates than the longest stage needs, about ten for 0.2 at 0.022, so a bar that
        // ran past its target would show.
        for (int i = 0; i < 200; ++i) screen->onUpdate(16);
        EXPECT_DOUBLE_EQ(screen->drawnBar(), stage.target) << "never past the target";
        previous = stage.target;
    }
    // 0.5 is none of the targets above and gets a pace of its own.
    EXPECT_DOUBLE_EQ(gui::LoadingScreen::speedFor(0.5), 0.01);
}

TEST_F(LoadingScreenTest, TheBarWaitsWhileHiddenAndSetBarStopsAtTheTarget) {
    screen->setTargetBar(0.3);
    for (int i = 0; i < 5; ++i) screen->onUpdate(16);
    EXPECT_DOUBLE_EQ(screen->drawnBar(), 0) << "not shown yet";

    screen->setTargetBar(0.9);
    // Asks for more than the target and is held at 0.9. Unlike the updates, setBar draws at once
    // even on a hidden screen.
    screen->setBar(1);
    EXPECT_DOUBLE_EQ(screen->drawnBar(), 0.9);
    // The fill grows from the back's left edge.
    EXPECT_NEAR(screen->fill()->x() - screen->fill()->width() / 2.0,
                screen->barBack()->x() - screen->barBack()->width() / 2.0, 1.0);
    // Both sprites are placed by their centres, so a shorter fill also has to move left. With a
    // back 400 wide centred at 300, the fill is 360 wide, centred at 280, and both begin at 100.
    EXPECT_NEAR(screen->fill()->width(), screen->barBack()->width() * 0.9, 1.0);
}

TEST_F(LoadingScreenTest, TheHintSitsNearTheBottomWithinItsWidthAndDisarmsTheCountdown) {
    screen->show(guiLayer());
    // Armed before the hint on purpose, so that the hint has a countdown to cancel.
    screen->setTimeToShow(1000);
    screen->setHint("AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB");
    // The wrap width is in interface units and the drawn width is scaled, hence the factor. The
    // text is long so that it has to wrap.
    EXPECT_LE(screen->hint()->width(), gui::LoadingScreen::HINT_WRAP * renderer->screen()->guiScale());
    EXPECT_LT(screen->hint()->y() + screen->hint()->height() / 2.0, screen->height());
    int loaded = 0;
    screen->signalOnLoaded.add(this, [&loaded] { ++loaded; });
    // 1600 ms in all, well past the 1000 ms the countdown would have taken.
    for (int i = 0; i < 100; ++i) screen->onUpdate(16);
    EXPECT_EQ(loaded, 0);
}

TEST_F(LoadingScreenTest, ATimedCompletionCountsItsPercentAndReportsOnce) {
    int loaded = 0;
    screen->signalOnLoaded.add(this, [&loaded] { ++loaded; });
    screen->show(guiLayer());
    screen->showTextLoading();
    screen->setTimeToShow(1000);
    // 250 of 1000 ms is the 25% looked for in the text.
    screen->onUpdate(250);
    EXPECT_NE(screen->status()->text().find("25%"), std::string::npos) << screen->status()->text();
    // Brings the sum to exactly 1000 ms, which already counts as complete.
    screen->onUpdate(750);
    EXPECT_EQ(loaded, 1);
    screen->onUpdate(16);
    EXPECT_EQ(loaded, 1);
}

TEST_F(LoadingScreenTest, AfterItsFadeTheScreenIsGoneAndItsPicturesAreLetGo) {
    int ended = 0;
    screen->signalOnEnd.add(this, [&ended] { ++ended; });
    screen->show(guiLayer());
    // Without this the last check would prove nothing, as a picture that was never loaded is
    // missing too.
    ASSERT_TRUE(core::GfxLoader::getTexture(gui::LoadingScreen::BAR_FILL));
    screen->hide(true);
    screen->onUpdate(100);
    EXPECT_EQ(ended, 0);
    // Another 320 ms, which makes 420 in all; the fade must be over by then and reported once.
    for (int i = 0; i < 20; ++i) screen->onUpdate(16);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(screen->visible());
    EXPECT_FALSE(core::GfxLoader::getTexture(gui::LoadingScreen::BAR_FILL));
}

TEST_F(LoadingScreenTest, ThePictureAndTheBarAreCentred) {
    screen->show(guiLayer());
    core::iSprite* back = screen->barBack();
    // One unit of slack, since a picture of odd size can't sit exactly on the centre in whole
    // pixels.
    EXPECT_NEAR(back->x(), screen->centerX(), 1.0);
    core::iSprite* picture = screen->picture();
    EXPECT_NEAR(picture->x(), screen->centerX(), 1.0);
    EXPECT_NEAR(picture->y(), screen->centerY(), 1.0);
}

}  // namespace
