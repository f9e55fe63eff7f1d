// Worms: each acting enemy turn a worm burrows into a free neighbour, eats
// its item and walls one free side of its new cell.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "game/definitions/enemy/EnemyWormDefinition.h"
#include "game/enemy/orders/EnemyOrderWorm.h"
#include "game/grid/obstacles/GridObstacleLine.h"

namespace {

using game::EnemyOrderWorm;
using Side = game::EnemyOrderWorm::Side;

// Places worms, runs acting turns and then counts the walls on the board. freeSides() is tested by
// itself first, since it decides where a worm may build after moving. With graphics off the moves
// finish inside processGrid(); when drawn, a move completes once the worm's clip reports its end.
class WormOrderTest : public orderstest::OrdersFixture {
protected:
    void putWorm(int p_r, int p_c) {
        auto worm = place<game::EnemyWormDefinition>(p_r, p_c, 13);
        worm->obstacle_edge_definition = kind(1);
        worm->level_edge = 2;
    }
    EnemyOrderWorm& worm() { return dynamic_cast<EnemyOrderWorm&>(kindOf("worm")); }
    // A wall is stored as the right or bottom line of one cell, so adding those two flags counts
    // each stored wall once, with no double count from the cell on its other side.
    int walls() {
        int count = 0;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                if (const game::GridObstacleLine* line = grid->getObstacleLine(r, c)) {
                    count += (line->isRight() ? 1 : 0) + (line->isBottom() ? 1 : 0);
                }
            }
        }
        return count;
    }
    // Puts a single wall on the right or the bottom of a cell, passing null and level 0 for the
    // other side.
    void wall(int p_r, int p_c, bool p_right) {
        game::GridOperations(*grid).setObstacleLine(p_r, p_c, p_right ? kind(1) : nullptr, p_right ? nullptr : kind(1),
                                                    p_right ? 1 : 0, p_right ? 0 : 1, nullptr, nullptr);
    }
};

TEST_F(WormOrderTest, AWormWallsOnlyFreeSidesAndNeverTheTopOrLeftOfTheSecondRowOrColumn) {
    start();
    using V = std::vector<Side>;
    // Top and left are missing here although no wall stands there, while (2,2) below gets all four
    // sides.
    EXPECT_EQ(worm().freeSides(1, 1), (V{EnemyOrderWorm::BOTTOM, EnemyOrderWorm::RIGHT}));
    EXPECT_EQ(worm().freeSides(2, 2),
              (V{EnemyOrderWorm::TOP, EnemyOrderWorm::LEFT, EnemyOrderWorm::BOTTOM, EnemyOrderWorm::RIGHT}));
    EXPECT_EQ(worm().freeSides(6, 6), (V{EnemyOrderWorm::TOP, EnemyOrderWorm::LEFT}));
    // A cell with a wall of its own may get one on the board's outer edge.
    wall(6, 6, true);
    EXPECT_EQ(worm().freeSides(6, 6), (V{EnemyOrderWorm::TOP, EnemyOrderWorm::LEFT, EnemyOrderWorm::BOTTOM}));
    wall(2, 3, false);
    wall(3, 2, true);
    // The bottom wall of (2,3) is the top of (3,3), and the right wall of (3,2) is its left, so a
    // neighbour's wall takes a side just as the cell's own would.
    EXPECT_EQ(worm().freeSides(3, 3), (V{EnemyOrderWorm::BOTTOM, EnemyOrderWorm::RIGHT}));
}

TEST_F(WormOrderTest, WormsBurrowOneAfterAnotherEatAndWallTheirNewCell) {
    start({"5g55555", "5b55555", "5555555", "5555555", "5555555", "5555555", "5555555"});
    putWorm(0, 0);
    putWorm(2, 3);
    putWorm(4, 1);
    putWorm(5, 5);
    // The corner worm has only a gem, the box and a reserved tile around it.
    grid->getObstacleTile(1, 0)->lockForOrder();
    const game::GridTilePtr cornerWorm = grid->getObstacleTile(0, 0);
    const game::GridTilePtr middleWorm = grid->getObstacleTile(2, 3);

    EXPECT_DOUBLE_EQ(worm().processGrid(1, 1, 0.4), 0.4);
    // Three of the four worms can move and each adds half a second: 0.4 + 3 * 0.5 = 1.9. The stuck
    // corner worm adds nothing.
    EXPECT_DOUBLE_EQ(worm().processGrid(1, 2, 0.4), 1.9);
    EXPECT_EQ(grid->getObstacleTile(0, 0), cornerWorm);
    EXPECT_EQ(grid->getObstacleTile(2, 3), nullptr);
    // The larger of the row and column distances is 1, so the worm has left its cell but gone no
    // further than a neighbour, diagonals included.
    EXPECT_EQ(std::max(std::abs(middleWorm->r() - 2), std::abs(middleWorm->c() - 3)), 1);
    EXPECT_EQ(grid->getObstacleTile(middleWorm->r(), middleWorm->c()), middleWorm);
    EXPECT_EQ(middleWorm->item(), nullptr);
    EXPECT_EQ(count("worm"), 4);
    // One wall for each worm that moved; the corner worm stays and builds none.
    EXPECT_EQ(walls(), 3);
    EXPECT_EQ(orders->number_of_actions(), 0);
    EXPECT_TRUE(orders->has_actions());
    EXPECT_EQ(worm().movesPending(), 0u);
}

TEST_F(WormOrderTest, TheMoveWaitsForTheWormsClipToEnd) {
    drawn();
    start();
    putWorm(3, 3);
    const game::GridTilePtr wormTile = grid->getObstacleTile(3, 3);
    worm().processGrid(1, 2, 0);
    // Time alone does not complete the move: after just over a second there is no wall and the
    // action is still open.
    run(1.05);
    EXPECT_EQ(walls(), 0);
    EXPECT_EQ(orders->number_of_actions(), 1);
    // The clip plays once and reports its end as the engine does.
    auto* clip = dynamic_cast<gridtest::RecordingPuppet*>(wormTile->obstacle()->puppet());
    ASSERT_NE(clip, nullptr);
    clip->finish();
    EXPECT_EQ(walls(), 1);
    EXPECT_EQ(orders->number_of_actions(), 0);
    // Letting the action's time limit pass after the clip has ended must not carry out the move a
    // second time.
    run(EnemyOrderWorm::ACTION_LIMIT_S);
    EXPECT_EQ(walls(), 1);
}

}  // namespace
