/*
 * Drives GridOperations against small seven-by-seven boards and checks what hits, stop removal,
 * random picks and trial orders do to them. A test first builds its level from XML fragments, then
 * makes the operations object from the fixture's grid and reads results back through that same
 * grid. Calls within a test therefore build on each other, and their order matters.
 */
#include "game/grid/GridOperations.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/grid/obstacles/GridObstacleLine.h"

namespace gridtest {
namespace {

class GridOperationsTest : public BoardFixture {};

TEST_F(GridOperationsTest, AnObstacleLosesOnePointPerStepUnlessTheHitIsFull) {
    build(
        "<obstacles><obstacle r=\"3\" c=\"3\" id_obstacle=\"2\" level=\"3\"/>"
        "<obstacle r=\"2\" c=\"4\" id_obstacle=\"1\" level=\"1\" side=\"bottom\"/>"
        "<obstacle r=\"3\" c=\"5\" id_obstacle=\"2\" level=\"3\"/></obstacles>");
    game::GridOperations operations(*grid);
    game::GridObstacle* box = grid->getObstacle(3, 3);
    ASSERT_NE(box, nullptr);
    const int start = box->totalPower();
    // A chain of three beside the box, all in step 2.
    for (int c : {2, 4}) operations.hitObstacle(2, c, 2, false, true);
    // The third hit with step 2, yet the box is down by one point, not three. The next call
    // differs in its step number, 3, and so costs a second point.
    operations.hitObstacle(4, 3, 2, false, true);
    EXPECT_EQ(box->totalPower(), start - 1);
    operations.hitObstacle(4, 3, 3, false, true);
    EXPECT_EQ(box->totalPower(), start - 2);
    // A chain tile on (2,5) reaches the box below it in a later step.
    const int far = grid->getObstacle(3, 5)->totalPower();
    operations.hitObstacle(2, 5, 4, false, true);
    EXPECT_EQ(grid->getObstacle(3, 5)->totalPower(), far - 1);
    // The wall segment under (2,4) takes the hit of a chain tile on (2,4).
    ASSERT_NE(grid->getObstacleLine(2, 4), nullptr);
    operations.hitObstacle(2, 4, 5, false, true);
    EXPECT_FALSE(grid->getObstacleLine(2, 4)->isBottom());
    // A full hit takes whatever is left, here start - 2 points, in one call. The power may pass
    // below zero, hence the loose comparison.
    operations.hitObstacleTotal(3, 3, 5, true);
    EXPECT_LE(box->totalPower(), 0);
}

TEST_F(GridOperationsTest, ALockedCellKeepsItsObstacle) {
    build(
        "<obstacles><obstacle r=\"5\" c=\"2\" id_obstacle=\"2\" level=\"2\"/></obstacles>"
        "<orders><order type=\"stop\" r=\"3\" c=\"2\" id_obstacle=\"14\" moves=\"3\"/></orders>");
    game::GridOperations operations(*grid);
    const int power = grid->getObstacle(5, 2)->totalPower();
    ASSERT_TRUE(grid->isTileLocked(5, 2));
    // The stop on (3,2) locks the cells below it, (5,2) among them, and a lock holds off even a
    // full hit.
    operations.hitObstacleTotal(5, 2, 2, true);
    EXPECT_EQ(grid->getObstacle(5, 2)->totalPower(), power);
    operations.unlockColumns();
    for (int r = 0; r < 7; ++r) EXPECT_FALSE(grid->isTileLocked(r, 2));
}

TEST_F(GridOperationsTest, RemovingAStopFreesTheCellsBelowOneAfterAnother) {
    // 0.3 works out at 0.05 for each of the six cells in rows 1 to 6. A fake removal frees the
    // same cells and empties the stop's cell too, but reports no delay.
    struct Case {
        bool fake;
        double delay;
    };
    for (const Case& test : {Case{false, 0.3}, Case{true, 0}}) {
        build("<orders><order type=\"stop\" r=\"0\" c=\"4\" id_obstacle=\"14\" moves=\"3\"/></orders>");
        game::GridOperations operations(*grid);
        // A copy of the pointer, because the cell it comes from is empty after the removal.
        const game::GridTilePtr stop = grid->grid()[0][4];
        ASSERT_TRUE(stop);
        EXPECT_NEAR(operations.removeObstacle(*stop, true, test.fake), test.delay, 1e-9) << test.fake;
        for (int r = 1; r < 7; ++r) EXPECT_FALSE(grid->isTileLocked(r, 4));
        EXPECT_FALSE(grid->grid()[0][4]);
    }
    game::GridOperations operations(*grid);
    game::GridTile outside(services, 2, 2);
    EXPECT_EQ(operations.removeObstacle(outside, true, false), 0);
}

TEST_F(GridOperationsTest, PicksAndCountsLookOnlyAtPlainUnits) {
    build("<obstacles><obstacle r=\"6\" c=\"6\" id_obstacle=\"2\" level=\"1\"/></obstacles>");
    game::GridOperations operations(*grid);
    EXPECT_EQ(operations.getRandomTileForMoveReward(), nullptr);
    putUnit(0, 0, 1, "reward");
    putUnit(0, 1, 11, "box");
    EXPECT_EQ(operations.getRandomTileForMoveReward(), nullptr);
    for (int c = 0; c < 3; ++c) putUnit(3, c, 6);
    putUnit(4, 0, 5);
    // Colour 6 has three units and colour 5 has one. With 6 excluded the answer is 0 and not 5, so
    // a lone unit does not make its colour a candidate.
    EXPECT_EQ(operations.getColorCandidate({}), 6);
    EXPECT_EQ(operations.getColorCandidate({6}), 0);
    EXPECT_EQ(operations.getColorCandidates(6).size(), 3U);
    ASSERT_NE(operations.getRandomTileForMoveReward(), nullptr);
    EXPECT_EQ(operations.getRandomTileForMoveReward()->type(), "army");
    // A row of three can be chained; a wall in it leaves no move.
    EXPECT_TRUE(operations.existMatch());
    operations.setObstacleLine(3, 0, kind(1), nullptr, 1, 0, nullptr, nullptr);
    EXPECT_FALSE(operations.existMatch());
    auto counted = operations.detectMatches();
    EXPECT_EQ(counted->weakCount, 0);
}

TEST_F(GridOperationsTest, ATrialOrderTakenBackLeavesTheTileFreeToFall) {
    build();
    game::GridOperations operations(*grid);
    for (int c = 0; c < 3; ++c) putUnit(2, c, 7);
    auto egg = std::make_shared<game::EnemyEggDefinition>();
    egg->setId_obstacle(11);
    egg->setLevel(1);
    egg->setMoves(2);
    grid->addEnemyOrder(2, 1, egg, false);
    // The trial's obstacle blocks the middle of the row.
    EXPECT_FALSE(operations.existMatch());
    const game::GridTilePtr tile = grid->grid()[2][1];
    EXPECT_TRUE(tile->staticTile());
    // The unit of colour 7 stays in its cell; the obstacle and the static flag it brought go, so
    // the row of three connects again.
    operations.removeObstacle(*tile, true, true);
    EXPECT_FALSE(tile->staticTile());
    EXPECT_TRUE(operations.existMatch());
}

}  // namespace
}  // namespace gridtest
