// The boosts that paint or pick tiles: the reassembly's shapes and lasting
// paint, the random recolour's preference and its pick held for the turn, the
// picker's tiles of its colour and the activator's goal tiles, and the
// replacement when the player chains a picked tile.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoostFixture.h"
#include "game/boosts/BoostActivator.h"
#include "game/boosts/BoostRandomRecolor.h"
#include "game/boosts/BoostRecolor.h"
#include "game/grid/obstacles/GridObstacle.h"

namespace boosttest {
namespace {

using game::GridTilePtr;
using Cells = std::vector<std::pair<int, int>>;

class BoostPickTest : public BoostFixture {
protected:
    int colourAt(int p_r, int p_c) const { return grid->getTileOnPosition(p_r, p_c)->connectID(); }
};

TEST(BoostRecolorShape, EachPowerKeepsItsCellCountAndPowerTwoTurnsLikeAPinwheel) {
    constexpr int COUNTS[] = {9, 13, 17, 21, 25};
    for (int power = 1; power <= 5; ++power) {
        const int reach = game::BoostRecolor::radius(power);
        int kept = 0;
        for (int dr = -reach; dr <= reach; ++dr) {
            for (int dc = -reach; dc <= reach; ++dc) kept += game::BoostRecolor::keeps(power, dr, dc) ? 1 : 0;
        }
        EXPECT_EQ(kept, COUNTS[power - 1]) << "power " << power;
    }
    // The same after a half turn, not in a mirror.
    EXPECT_TRUE(game::BoostRecolor::keeps(2, -2, 1));
    EXPECT_TRUE(game::BoostRecolor::keeps(2, 2, -1));
    EXPECT_FALSE(game::BoostRecolor::keeps(2, -2, -1));
    EXPECT_FALSE(game::BoostRecolor::keeps(2, -1, 2));
    EXPECT_EQ(game::BoostRecolor::radius(7), 7);
}

TEST_F(BoostPickTest, TheReassemblyPaintsFreeUnitsAroundItAndRevertsWhenLeftOut) {
    make("<obstacles><obstacle r=\"2\" c=\"2\" id_obstacle=\"5\" level=\"1\"/></obstacles>");
    fill({"6666666", "6666666", "6667666", "6666666", "6666666", "6666666", "6666666"});
    grid->lockTile(2, 4);
    boostTile(4, 4, 1);
    auto boost = boostTile(3, 3, 11);  // power 1
    EXPECT_FALSE(boostOf(boost).canBeFirst());
    snake->add(boost);
    // Eight neighbours less the jailed, the locked and the boost tile.
    EXPECT_EQ(boostOf(boost).tiles().size(), 5u);
    EXPECT_EQ(colourAt(2, 3), 5);
    EXPECT_EQ(colourAt(2, 2), 6);
    EXPECT_EQ(colourAt(2, 4), 6);
    snake->rollBack();
    EXPECT_EQ(colourAt(2, 3), 7);
    EXPECT_EQ(colourAt(3, 2), 6);
}

TEST_F(BoostPickTest, AReleasedReassemblysPaintLastsThroughALaterColourRevert) {
    fill({"6666666", "6666666", "6666666", "6666666", "6666666", "6666666", "6666666"});
    auto boost = boostTile(3, 3, 11, 2);  // power 2: the pinwheel
    snake->add(boost);
    EXPECT_EQ(boostOf(boost).tiles().size(), 12u);
    boost->boost()->hideBoost(*snake);
    // Another preview withdrawn over the same tile must not bring the old colour back.
    auto painted = grid->getTileOnPosition(2, 3);
    painted->changeColor(7);
    painted->revertColor();
    EXPECT_EQ(painted->connectID(), 5);
    EXPECT_EQ(colourAt(1, 4), 5);
    EXPECT_EQ(colourAt(1, 2), 6);  // outside the pinwheel
}

TEST_F(BoostPickTest, TheRandomRecolourPrefersColoursNoGoalNeedsAndHoldsItsPickForTheTurn) {
    goalLevel->collect = {7};
    fill({"5555555", "5556555", "5565555", "5655555", "7777755", "5555555", "5555555"});
    auto boost = boostTile(6, 6, 31);  // power 4
    snake->add(boost);
    auto& recolour = static_cast<game::BoostRandomRecolor&>(boostOf(boost));
    const game::GridTileList first = recolour.candidates();
    ASSERT_EQ(first.size(), 4u);
    const auto sixes = std::count_if(first.begin(), first.end(),
                                     [](const GridTilePtr& p_tile) { return p_tile->item()->id_def() == 6; });
    EXPECT_EQ(sixes, 3);
    for (const auto& tile : first) EXPECT_EQ(tile->connectID(), 5);
    // The tiles do not attack.
    EXPECT_TRUE(snake->tilesByBoost().empty());

    snake->rollBack();
    for (const auto& tile : first) EXPECT_NE(tile->connectID(), 5);
    snake->add(boost);
    EXPECT_EQ(boostOf(boost).tiles(), first);

    // Once a candidate is chained the pick no longer holds: a new one is drawn.
    snake->rollBack();
    snake->add(first.front());
    snake->add(boost);
    EXPECT_FALSE(game::BoostBase::listed(recolour.candidates(), first.front().get()));
    EXPECT_EQ(recolour.candidates().size(), 4u);

    snake->rollBack();
    boost->boost()->onEndTurn();
    EXPECT_TRUE(recolour.candidates().empty());
}

TEST_F(BoostPickTest, ThePickerTakesWhatThereIsAndReplacesATileThePlayerChains) {
    fill({"6666666", "6566666", "6666566", "6666666", "6656666", "6666665", "6666666"});
    boostTile(0, 0, 21);                // a green boost is never picked
    auto picker = boostTile(3, 3, 21);  // power 6, four plain greens
    snake->add(picker);
    Cells picked = cells(snake->tilesByBoost());
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (Cells{{1, 1}, {2, 4}, {4, 2}, {5, 6}}));
    snake->rollBack();

    putUnit(6, 0, 5);
    putUnit(6, 1, 5);
    putUnit(6, 2, 5);
    snake->add(picker);
    ASSERT_EQ(snake->tilesByBoost().size(), 6u);
    GridTilePtr left;
    for (const auto& tile :
         {grid->getTileOnPosition(1, 1), grid->getTileOnPosition(2, 4), grid->getTileOnPosition(4, 2),
          grid->getTileOnPosition(5, 6), grid->getTileOnPosition(6, 0), grid->getTileOnPosition(6, 1),
          grid->getTileOnPosition(6, 2)}) {
        if (!boostOf(picker).hasTile(*tile)) left = tile;
    }
    ASSERT_TRUE(left);
    const GridTilePtr chained = snake->tilesByBoost().front();
    snake->add(chained);
    EXPECT_FALSE(boostOf(picker).hasTile(*chained));
    EXPECT_TRUE(boostOf(picker).hasTile(*left));
    EXPECT_EQ(snake->tilesByBoost().size(), 6u);
    EXPECT_EQ(snake->getFormations().size() + snake->getFormationsBoosts().size(), 8u);
}

TEST_F(BoostPickTest, TheActivatorTakesGoalTilesFirstAndHitsABoxWithoutAttacking) {
    make("<obstacles><obstacle r=\"0\" c=\"0\" id_obstacle=\"2\" level=\"1\"/></obstacles>");
    goalLevel->collect = {7};
    goalLevel->boxes = true;
    fill({".666666", "6666666", "6666666", "6667666", "6666666", "6666666", "6666666"});
    auto activator = boostTile(6, 6, 26);  // power 4
    snake->add(activator);
    const auto& taken = boostOf(activator).tiles();
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_TRUE(game::BoostBase::listed(taken, grid->getObstacleTile(0, 0).get()));
    EXPECT_TRUE(game::BoostBase::listed(taken, grid->getTileOnPosition(3, 3).get()));
    // Only tiles with an item attack.
    EXPECT_EQ(snake->getFormationsBoosts().size(), 3u);

    ASSERT_NE(grid->getObstacle(0, 0), nullptr);
    const int before = grid->getObstacle(0, 0)->totalPower();
    boostOf(activator).applyHit(*activator, *grid);
    EXPECT_TRUE(grid->getObstacle(0, 0) == nullptr || grid->getObstacle(0, 0)->totalPower() < before);

    // Chaining a taken tile swaps it for another.
    GridTilePtr plain;
    for (const auto& tile : taken) {
        if (tile->armyID() == 6) plain = tile;
    }
    snake->add(plain);
    EXPECT_FALSE(boostOf(activator).hasTile(*plain));
    EXPECT_EQ(taken.size(), 4u);
}

TEST_F(BoostPickTest, AnActivatorWithNothingLeftToTakeKeepsTheChainedTileCountedOnce) {
    auto activator = boostTile(3, 3, 26);  // power 4
    auto only = putUnit(3, 4, 6);
    snake->add(activator);
    ASSERT_EQ(cells(boostOf(activator).tiles()), (Cells{{3, 4}}));
    snake->add(only);
    EXPECT_TRUE(boostOf(activator).hasTile(*only));
    EXPECT_EQ(snake->getFormations().size() + snake->getFormationsBoosts().size(), 2u);
}

}  // namespace
}  // namespace boosttest
