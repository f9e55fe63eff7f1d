// The line boosts: what their row or column reaches while in the chain, which
// boosts they set off, what they give back, what they hit and blast.
#include <gtest/gtest.h>

#include "BoostFixture.h"
#include "base/Tween.h"
#include "game/grid/effects/EffectExplode.h"

namespace boosttest {
namespace {

using game::GridTilePtr;
using Cells = std::vector<std::pair<int, int>>;

class BoostLineTest : public BoostFixture {};

TEST_F(BoostLineTest, TheRowIsReachedNearestFirstSkippingLockedCellsAndTheBoardsEdge) {
    auto boost = boostTile(3, 3, 1);  // power 2
    auto left = putUnit(3, 2, 6);
    auto locked = putUnit(3, 1, 7);
    auto reward = putUnit(3, 5, 1, "reward");
    grid->lockTile(3, 1);
    snake->add(boost);
    EXPECT_EQ(cells(snake->tilesByBoost()), (Cells{{3, 2}}));
    EXPECT_EQ(cells(snake->getRewards()), (Cells{{3, 5}}));
    EXPECT_EQ(cells(boostOf(boost).tiles()), (Cells{{3, 2}, {3, 5}}));
    // Circles also on the empty cell (3, 4), none on the locked one.
    EXPECT_EQ(boostOf(boost).graphics()->circleCount(), 3);

    snake->rollBack();
    EXPECT_TRUE(snake->tilesByBoost().empty());
    EXPECT_TRUE(snake->getRewards().empty());
    EXPECT_TRUE(boostOf(boost).tiles().empty());

    auto edge = boostTile(5, 0, 1);  // power 2, column 0
    snake->add(edge);
    EXPECT_EQ(boostOf(edge).graphics()->circleCount(), 2);
    (void)left;
    (void)locked;
    (void)reward;
}

TEST_F(BoostLineTest, OnlyAColumnSetsOffAPickerAndSetOffBoostsRevertWithTheirSetter) {
    fill({"6666666", "6666666", "6666666", "6666666", "6666666", "6555666", "6666666"});
    auto picker = boostTile(1, 3, 21);
    auto row = boostTile(1, 1, 1);  // reaches (1, 3)
    snake->add(row);
    EXPECT_FALSE(boostOf(picker).activated());
    EXPECT_EQ(cells(snake->tilesByBoost()), (Cells{{1, 0}, {1, 2}, {1, 3}}));
    snake->rollBack();

    auto column = boostTile(3, 3, 6);  // reaches (1, 3) and (5, 3)
    snake->add(column);
    EXPECT_TRUE(boostOf(picker).activated());
    // The picker took the greens of row 5 that the column did not.
    EXPECT_EQ(boostOf(picker).tiles().size(), 2u);
    snake->rollBack();
    EXPECT_FALSE(boostOf(picker).activated());
    EXPECT_TRUE(boostOf(picker).tiles().empty());
    EXPECT_TRUE(snake->tilesByBoost().empty());
}

TEST_F(BoostLineTest, AChainOfSetOffBoostsTakesEachTileOnce) {
    fill({"6666666", "6666666", "6666666", "6666666", "6666666", "6666666", "6666666"});
    auto row = boostTile(3, 1, 1);     // reaches (3, 0), (3, 2), (3, 3)
    auto column = boostTile(3, 3, 6);  // reaches (1..5, 3)
    snake->add(row);
    EXPECT_TRUE(boostOf(column).activated());
    EXPECT_EQ(cells(snake->tilesByBoost()), (Cells{{3, 0}, {3, 2}, {3, 3}, {2, 3}, {4, 3}, {1, 3}, {5, 3}}));
    auto overlapping = boostTile(2, 2, 6);  // not in reach; joins later and overlaps (3, 2)
    snake->add(overlapping);
    EXPECT_EQ(snake->tilesByBoost().size(), 10u);  // (1, 2), (0, 2), (4, 2): (3, 2) is taken once
    EXPECT_EQ(boostOf(overlapping).graphics()->circleCount(), 4);
}

TEST_F(BoostLineTest, MoveRewardsListTheLineOutwardsRightBeforeLeft) {
    fill({"6666666", "6666666", "6666666", "6666666", "6666666", "6666666", "6666666"});
    auto boost = boostTile(2, 5, 2, 2);  // power 3
    EXPECT_EQ(cells(boostOf(boost).getTilesForMoveReward(*boost, *grid)), (Cells{{2, 6}, {2, 4}, {2, 3}, {2, 2}}));
}

TEST_F(BoostLineTest, TheReleaseHitsEachWallOfTheReachOncePerStep) {
    make(
        "<obstacles><obstacle r=\"3\" c=\"4\" id_obstacle=\"1\" level=\"2\" side=\"right\"/>"
        "<obstacle r=\"1\" c=\"3\" id_obstacle=\"1\" level=\"1\" side=\"bottom\"/></obstacles>");
    auto row = boostTile(3, 3, 1);
    auto other = boostTile(3, 6, 1);
    // Both reach the wall right of (3, 4), each from both sides; it loses one
    // level in the step.
    boostOf(row).applyHit(*row, *grid);
    boostOf(other).applyHit(*other, *grid);
    ASSERT_NE(grid->getObstacleLine(3, 4), nullptr);
    EXPECT_TRUE(grid->getObstacleLine(3, 4)->isRight());
    ++turn.generateStep;
    boostOf(row).applyHit(*row, *grid);
    EXPECT_FALSE(grid->getObstacleLine(3, 4) && grid->getObstacleLine(3, 4)->isRight());
    // Row 1 is out of reach; the wall under (1, 3) stands.
    EXPECT_TRUE(grid->getObstacleLine(1, 3)->isBottom());
}

TEST_F(BoostLineTest, BlastsSpreadAQuarterSecondPerCellAndOutliveTheirBoost) {
    drawn();
    make("");
    auto boost = boostTile(3, 3, 1);  // power 2: columns 1 to 5
    const auto blasts = [this] {
        int count = 0;
        for (auto* puppet : recording.puppets) count += puppet->clip == game::EffectExplode::BLAST ? 1 : 0;
        return count;
    };
    boostOf(boost).showExplodeAnimation(*boost);
    EXPECT_EQ(blasts(), 1);
    int shots = 0;
    for (auto* puppet : recording.puppets) shots += puppet->clip == game::EffectExplode::SHOT ? 1 : 0;
    EXPECT_EQ(shots, 1);
    // The release drops the boost at once; its blasts still play.
    boost->item()->clearBoost();
    EXPECT_EQ(game::BoostGraphics::pendingBlasts(), 4);
    base::TweenClock::shared().advance(0.3);
    EXPECT_EQ(blasts(), 3);
    base::TweenClock::shared().advance(0.3);
    EXPECT_EQ(blasts(), 5);
    EXPECT_EQ(game::BoostGraphics::pendingBlasts(), 0);
}

TEST_F(BoostLineTest, CirclesAreExtraDrawingsOfOneClip) {
    drawn();
    make("");
    auto owned = base::makeOwned<game::BoostGraphics>(services, nullptr, nullptr, 1);
    game::BoostGraphics& graphics = *owned;
    graphics.addCircle(1, 2);
    graphics.addCircle(3, 2);
    graphics.addCircle(5, 2);
    graphics.removeCircle(3, 2);
    ASSERT_EQ(recording.puppets.size(), 1u);
    auto* clip = recording.puppets.front();
    EXPECT_EQ(clip->clip, game::BoostGraphics::REACH_CLIP);
    EXPECT_EQ(clip->alpha(), 0);
    ASSERT_EQ(clip->drawings.size(), 2u);
    EXPECT_EQ(clip->drawings[1].id, "2.5");
    graphics.destroyCircles();
    graphics.addCircle(0, 0);
    EXPECT_EQ(recording.puppets.size(), 2u);
}

}  // namespace
}  // namespace boosttest
