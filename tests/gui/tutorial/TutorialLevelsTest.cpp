// The first levels played over the real board with the real guide: each shows
// its doctor's dialog and its hand or arrow, a player's touch and chain end
// them, and the level always opens its input again, so no level is left stuck.
#include <gtest/gtest.h>

#include "core/Switches.h"
#include "core/render/iScreen.h"
#include "game/level/LevelFixture.h"
#include "game/progress/ProgressPowerUps.h"
#include "gui/tutorial/Tutorial.h"

namespace guitest {
namespace {

using gui::Tutorial;

// A phone's metrics: 320 x 567 units at a GUI scale of 1.
class PhoneScreen : public core::iScreen {
public:
    int displaySize() const override { return 0; }
    int appWidth() const override { return 320; }
    int appHeight() const override { return 567; }
    double appScale() const override { return 1; }
    double assetsScale() const override { return 0.5; }
    double guiScale() const override { return 1; }
    double transformScale() const override { return 1; }
    int gameOffsetY() const override { return -1; }
    int gameWidth() const override { return 320; }
    int gameHeight() const override { return 566; }
};

const std::string TOUGH = "<groups>" + leveltest::wave(2, 100000) +
                          "</groups><conditions><condition type=\"kill\" count=\"1\" id_group=\"2\"/></conditions>";

class TutorialLevelsTest : public leveltest::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        guide = std::make_unique<Tutorial>(&headless, &screen, nullptr, definitions.get());
        guide->setProgress(progress.get());
        guide->init();
    }
    void TearDown() override {
        played = nullptr;
        guide.reset();
        base::TweenClock::shared().stopAll();
        LevelFixture::TearDown();
    }
    game::Game& start(int p_id) {
        guide->onRestartLevel();
        newLevel(p_id, 10, TOUGH);
        played = base::makeOwned<game::Game>();
        game::Game::Setup setup;
        setup.context.renderSystem = &headless;
        setup.context.screen = &screen;
        setup.context.definitions = definitions.get();
        setup.context.progress = progress.get();
        setup.context.level = running.get();
        setup.context.containers = &containers;
        setup.context.tutorial = guide.get();
        setup.parts = parts.get();
        played->initialize(setup);
        running->setCurrent_moves(running->moves());
        // The level screen asks for the tutorial once the first cycle has shown the goals.
        ticks(40);
        played->showTutorial(true);
        return *played;
    }
    // The level, the guide and the tween clock, frame by frame.
    void run(double p_seconds) {
        for (int ms = 0; ms < static_cast<int>(p_seconds * 1000); ms += FRAME) {
            played->onTick(FRAME);
            guide->onTick(FRAME);
            base::TweenClock::shared().advance(FRAME / 1000.0);
        }
    }
    bool opensAgain() {
        for (int k = 0; k < 400; ++k) {
            run(FRAME / 1000.0);
            if (!played->locked() && !played->paused()) return true;
        }
        return false;
    }
    // A press and release on the board without a chain.
    void touch() {
        played->onMouseDown(160, 400);
        played->onMouseUp(160, 400);
    }

    PhoneScreen screen;
    std::unique_ptr<Tutorial> guide;
};

TEST_F(TutorialLevelsTest, EachEarlyLevelShowsItsDialogAndStepAndAChainLetsThePlayerOn) {
    struct Case {
        int level;
        int dialog;
        int step;
    };
    const Case cases[] = {
        {1, 1, Tutorial::STEP_GRID_HAND_L1S1}, {3, 3, Tutorial::STEP_GRID_HAND_L3S1},
        {4, 4, Tutorial::STEP_GRID_HAND_L4S1}, {5, 6, Tutorial::STEP_GRID_HAND_L5S1},
        {6, 7, Tutorial::STEP_GRID_HAND_L6S1}, {7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game::Game& level = start(c.level);
        EXPECT_EQ(guide->inGameDialog(), c.dialog);
        run(4);
        EXPECT_EQ(guide->step(), c.step);
        // The touch ends the step; a touch without a chain asks for it again.
        if (c.step != 0) {
            ASSERT_TRUE(opensAgain());
            touch();
            run(2);
            EXPECT_EQ(guide->step(), c.step);
        }
        ASSERT_TRUE(opensAgain());
        parts->input->release(3);
        EXPECT_EQ(guide->step(), 0);
        EXPECT_EQ(guide->inGameDialog(), 0);
        EXPECT_TRUE(opensAgain());
        EXPECT_FALSE(level.finished());
        played = nullptr;
    }
}

TEST_F(TutorialLevelsTest, TheGoalsDialogWaitsForTheTouchThatOpensTheGoals) {
    game::Game& level = start(2);
    EXPECT_EQ(guide->inGameDialog(), 2);
    int goalsAsked = 0;
    base::Object screenSide;
    // What the level screen does: the goals table closes the dialog and the step.
    level.signalOnCloseTutorial.add(&screenSide, [this, &goalsAsked] {
        ++goalsAsked;
        guide->stopTutorialStep();
        guide->closeInGameDialog();
    });
    run(2);
    EXPECT_EQ(guide->step(), Tutorial::STEP_GOALS);
    EXPECT_TRUE(level.paused());
    touch();
    EXPECT_EQ(goalsAsked, 1);
    EXPECT_EQ(guide->inGameDialog(), 0);
    EXPECT_TRUE(opensAgain());
}

TEST_F(TutorialLevelsTest, TheDamagePowerUpDialogIgnoresTouchesForItsFirstSecondsThenATouchEndsIt) {
    progress->powerUps().addPowerUp(3, 1, false, std::nullopt);
    start(8);
    EXPECT_EQ(guide->inGameDialog(), 11);
    run(1);
    EXPECT_EQ(guide->step(), Tutorial::STEP_GRID_HAND_L8S1);
    played->onMouseDown(160, 400);
    EXPECT_EQ(guide->inGameDialog(), 11);
    run(3);
    played->onMouseDown(160, 400);
    EXPECT_EQ(guide->inGameDialog(), 0);
    EXPECT_EQ(guide->step(), 0);
    EXPECT_TRUE(opensAgain());
}

TEST_F(TutorialLevelsTest, WithoutThePowerUpLevelEightPlaysWithoutADialog) {
    progress->powerUps().addPowerUp(3, 0, true, std::nullopt);
    start(8);
    EXPECT_EQ(guide->inGameDialog(), 0);
    EXPECT_TRUE(opensAgain());
}

}  // namespace
}  // namespace guitest
