// Pointed steps and board hands: one record per step and place, delays that a
// new ask or a stop by 0 cancel, the arrow layer lent to a container and given
// back, and hands that stand on the cells of their chain and stop cleanly.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "core/render/iSprite.h"
#include "game/grid/Grid.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"
#include "gui/tutorial/GridHand.h"
#include "gui/tutorial/GridHandPowerUp.h"
#include "gui/tutorial/GridHandTiles.h"

namespace guitest {
namespace {

using gui::Tutorial;

class TutorialStepsTest : public TutorialFixture {
protected:
    game::iTutorial::Step step(int p_id, double p_delay = 0, int p_order = 1, const char* p_action = "scene") {
        game::iTutorial::Step request;
        request.action = p_action;
        request.stageId = 3;
        request.order = p_order;
        request.step = p_id;
        request.delay = p_delay;
        request.x = 100;
        request.y = 200;
        return request;
    }
    std::pair<double, double> handAt() const { return {tutorial->handSprite()->x(), tutorial->handSprite()->y()}; }
    std::pair<double, double> cell(int p_r, int p_c) const {
        return gui::GridHand::cellPoint(*renderer->screen(), p_r, p_c);
    }
};

TEST_F(TutorialStepsTest, AStepThatShowsIsNeitherMovedNorReportedAgain) {
    tutorial->showTutorialStep("scene", 3, 1, Tutorial::STEP_BTN_DOCTORS, 100, 200);
    ASSERT_EQ(tutorial->step(), Tutorial::STEP_BTN_DOCTORS);
    EXPECT_TRUE(tutorial->arrowSprite()->visible());
    EXPECT_DOUBLE_EQ(tutorial->arrowSprite()->y(), 200 - Tutorial::ARROW_HEIGHT);
    run(0.25);
    const double bobbing = tutorial->arrowSprite()->y();
    EXPECT_LT(bobbing, 200 - Tutorial::ARROW_HEIGHT);
    tutorial->showTutorialStep("scene", 3, 1, Tutorial::STEP_BTN_DOCTORS, 10, 20);
    EXPECT_DOUBLE_EQ(tutorial->arrowSprite()->y(), bobbing);
    EXPECT_EQ(stats.orders("hint"), std::vector<int>{1});
    // The same place asked again in a later step is not reported again.
    tutorial->stopTutorialStep();
    tutorial->showTutorialStep("scene", 3, 1, Tutorial::STEP_BTN_CARDS, 10, 20);
    EXPECT_EQ(stats.orders("hint").size(), 1u);
    // A stop puts the arrow back and hides it.
    tutorial->stopTutorialStep(Tutorial::STEP_BTN_CARDS);
    EXPECT_FALSE(tutorial->arrowSprite()->visible());
    EXPECT_EQ(tutorial->step(), 0);
}

TEST_F(TutorialStepsTest, ADelayedStepIsReportedAtOnceAndOnlyAStopByZeroCancelsIt) {
    tutorial->showTutorialStep(step(Tutorial::STEP_BTN_CLOSE_DOCTOR, 1.25, 6));
    EXPECT_EQ(stats.orders("hint"), std::vector<int>{6});
    EXPECT_EQ(tutorial->step(), 0);
    tutorial->stopTutorialStep(Tutorial::STEP_BTN_CLOSE_DOCTOR);
    run(1.3);
    EXPECT_EQ(tutorial->step(), Tutorial::STEP_BTN_CLOSE_DOCTOR);
    tutorial->stopTutorialStep();
    tutorial->showTutorialStep(step(Tutorial::STEP_BTN_CLOSE_DOCTOR, 1.25, 6));
    tutorial->stopTutorialStep();
    run(1.3);
    EXPECT_EQ(tutorial->step(), 0);
    EXPECT_FALSE(tutorial->arrowSprite()->visible());
}

TEST_F(TutorialStepsTest, TheArrowLayerLentToTheMapComesBackAndMirroringEnds) {
    base::Owned<core::iDisplayObject> mapContent = renderSystem->createContainer();
    game::iTutorial::Step toMap = step(Tutorial::STEP_BTN_NEXT_DISEASE);
    toMap.container = mapContent.get();
    tutorial->showTutorialStep(toMap);
    EXPECT_LT(tutorial->arrowSprite()->scaleX(), 0);
    // Hidden with the guide's layer although it hangs in the map's content.
    tutorial->hide();
    EXPECT_FALSE(tutorial->handContainer()->visible());
    tutorial->show();
    tutorial->showTutorialStep(step(Tutorial::STEP_BTN_BOX));
    EXPECT_GT(tutorial->arrowSprite()->scaleX(), 0);
    EXPECT_DOUBLE_EQ(tutorial->arrowSprite()->rotation(), 3.14);
    // The map may go first, with the arrow layer inside: the guide still points.
    toMap = step(Tutorial::STEP_BTN_LEVEL2);
    toMap.container = mapContent.get();
    tutorial->showTutorialStep(toMap);
    mapContent = nullptr;
    tutorial->showTutorialStep(step(Tutorial::STEP_BTN_PLAY));
    EXPECT_TRUE(tutorial->arrowSprite()->visible());
    tutorial->showTutorialStep(step(Tutorial::STEP_GRID_HAND_L5S1, 0, 1, "level"));
    EXPECT_TRUE(tutorial->handSprite()->visible());
    tutorial.reset();
}

TEST_F(TutorialStepsTest, PathHandsWalkTheirChainsCellByCellAndStopHidden) {
    struct Case {
        int step;
        std::pair<int, int> from;
        double firstLeg;
        std::pair<int, int> to;
    };
    const Case cases[] = {
        {Tutorial::STEP_GRID_HAND_L2S1, {0, 1}, 1.2, {0, 5}}, {Tutorial::STEP_GRID_HAND_L3S1, {0, 1}, 0.9, {2, 1}},
        {Tutorial::STEP_GRID_HAND_L4S1, {0, 3}, 0.9, {2, 3}}, {Tutorial::STEP_GRID_HAND_L5S1, {4, 0}, 0.9, {6, 0}},
        {Tutorial::STEP_GRID_HAND_L6S1, {2, 1}, 0.6, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        tutorial->showTutorialStep(step(c.step, 0, 1, "level"));
        EXPECT_TRUE(tutorial->handSprite()->visible());
        EXPECT_EQ(handAt(), cell(c.from.first, c.from.second));
        // At the end of the first leg (within a frame's travel).
        run(gui::GridHand::REST + c.firstLeg);
        const auto [x, y] = handAt();
        EXPECT_NEAR(x, cell(c.to.first, c.to.second).first, 4);
        EXPECT_NEAR(y, cell(c.to.first, c.to.second).second, 4);
        EXPECT_DOUBLE_EQ(tutorial->handSprite()->scaleX(), 0.5);
        tutorial->stopTutorialStep();
        EXPECT_FALSE(tutorial->handSprite()->visible());
        run(3);
        EXPECT_FALSE(tutorial->handSprite()->visible());
    }
}

TEST_F(TutorialStepsTest, AHandStepStopsTheRunningHandAndStartsItsOwnLoopAfresh) {
    tutorial->showTutorialStep(step(Tutorial::STEP_GRID_HAND_L2S1, 0, 1, "level"));
    run(2);
    tutorial->showTutorialStep(step(Tutorial::STEP_GRID_HAND_L5S1, 0, 1, "level"));
    EXPECT_EQ(handAt(), cell(4, 0));
    run(4);
    // Only the level-5 hand moves it: it stays in column 0.
    EXPECT_NEAR(tutorial->handSprite()->x(), cell(4, 0).first, 1);
}

TEST_F(TutorialStepsTest, ThePowerUpHandCarriesItsClipFromThePanelDown) {
    tutorial->showTutorialStep(step(Tutorial::STEP_GRID_HAND_L8S1, 0.75, 1, "level"));
    run(0.8);
    ASSERT_EQ(tutorial->step(), Tutorial::STEP_GRID_HAND_L8S1);
    const double t = game::Grid::tileSize;
    const auto screen = renderer->screen();
    EXPECT_DOUBLE_EQ(tutorial->handSprite()->x(), screen->appWidth() / 2.0 * g());
    EXPECT_DOUBLE_EQ(tutorial->handSprite()->y(), std::floor(screen->appHeight() - 7 * t) * g());
    EXPECT_DOUBLE_EQ(tutorial->handSprite()->scaleX(), 0.5 * gui::GridHand::HAND_SCALE);
    // Pressed, then dragged one and a half cells down.
    run(0.8 + 0.3 + 0.8 + 0.62);
    EXPECT_NEAR(tutorial->handSprite()->y(), (std::floor(screen->appHeight() - 7 * t) + 1.5 * t) * g(), 2);
    tutorial->stopTutorialStep();
    EXPECT_FALSE(tutorial->handSprite()->visible());
}

TEST_F(TutorialStepsTest, ATileHandWithoutItsTilesEndsItsLoopQuietly) {
    // No board: every cell of the path is empty.
    tutorial->showTutorialStep(step(Tutorial::STEP_GRID_HAND_L1S1, 1.5, 1, "level"));
    run(1.6);
    EXPECT_EQ(tutorial->step(), Tutorial::STEP_GRID_HAND_L1S1);
    run(5);
    tutorial->stopTutorialStep();
    EXPECT_EQ(tutorial->step(), 0);
}

TEST_F(TutorialStepsTest, TheFirstHandOfLevelOnePressesSlidesOverItsTilesAndLoopsIn3_6Seconds) {
    game::GridServices services;
    std::vector<game::GridTilePtr> tiles;
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{3, 2}, {3, 3}, {3, 4}}) {
        tiles.push_back(std::make_shared<game::GridTile>(services, r, c));
    }
    gui::TutorialTweens tweens;
    core::iSprite* sprite = tutorial->handSprite();
    auto hand = base::makeOwned<gui::GridHandTiles>(renderer->screen(), sprite, &tweens, true);
    hand->show(nullptr, tiles);
    const auto advance = [&hand](double p_seconds) {
        for (int ms = 0; ms < static_cast<int>(std::lround(p_seconds * 1000)); ms += 10) hand->onUpdate(10);
    };
    // Lifted on the first cell, pressed after 0.8 s, on the next cell 0.3 s later.
    EXPECT_EQ(handAt(), cell(3, 2));
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 0.5 * gui::GridHand::HAND_SCALE);
    advance(0.8 + 0.3 + 0.02);
    EXPECT_NEAR(sprite->scaleX(), 0.5, 1e-9);
    advance(0.3);
    EXPECT_NEAR(sprite->x(), cell(3, 3).first, 4);
    advance(0.3);
    EXPECT_NEAR(sprite->x(), cell(3, 4).first, 4);
    // Held, lifted, hidden for 0.8 s, and back on the first cell at 3.6 s.
    advance(0.8 + 0.3 + 0.1);
    EXPECT_FALSE(sprite->visible());
    advance(0.8);
    EXPECT_TRUE(sprite->visible());
    EXPECT_EQ(handAt(), cell(3, 2));
    // A stop while hidden between cycles keeps it hidden.
    advance(3.6 - 0.2);
    hand->stop();
    sprite->setVisible(false);
    advance(4);
    EXPECT_FALSE(sprite->visible());
    hand = nullptr;
}

TEST_F(TutorialStepsTest, TapsOnTheDarkLayerWaitForTheInLevelLock) {
    int taps = 0;
    base::Object listener;
    tutorial->signalBlackClick.add(&listener, [&taps] { ++taps; });
    tutorial->showBlackFull();
    tutorial->showInGameDialog(30, 1);
    tapTop();
    EXPECT_EQ(taps, 0);
    run(0.55);
    tapTop();
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace guitest
