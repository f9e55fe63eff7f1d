// Stops on the top row: each acting enemy turn counts them down; an expired
// stop leaves its cell empty, unlocks its column and hands its unlock span on
// as the delay of the kinds after it.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "game/definitions/enemy/EnemyStopDefinition.h"

namespace {

class StopOrderTest : public orderstest::OrdersFixture {
protected:
    bool columnLocked(int p_c) {
        for (int r = 1; r < 7; ++r) {
            if (!grid->isTileLocked(r, p_c)) return false;
        }
        return true;
    }
};

TEST_F(StopOrderTest, AStopRunsOutAfterItsCountdownAndUnlocksItsColumn) {
    start();
    place<game::EnemyStopDefinition>(0, 2, 14, 2);
    place<game::EnemyStopDefinition>(0, 5, 14, 1);
    grid->refreshLockedTiles();
    EXPECT_TRUE(columnLocked(2));
    EXPECT_TRUE(columnLocked(5));
    game::EnemyOrder& stop = kindOf("stop");

    EXPECT_DOUBLE_EQ(stop.processGrid(1, 1, 1.2), 1.2);
    // A countdown of 1 goes in the first acting turn; its span replaces the delay.
    EXPECT_DOUBLE_EQ(stop.processGrid(1, 2, 1.2), 0.3);
    EXPECT_EQ(grid->getObstacleTile(0, 5), nullptr);
    EXPECT_FALSE(grid->isTileLocked(1, 5));
    EXPECT_EQ(grid->getObstacleTile(0, 2)->movesToEnemyOrder(), 1);
    EXPECT_TRUE(columnLocked(2));
    EXPECT_FALSE(orders->has_actions());

    EXPECT_DOUBLE_EQ(stop.processGrid(1, 3, 0.1), 0.3);
    EXPECT_EQ(grid->getObstacleTile(0, 2), nullptr);
    EXPECT_FALSE(columnLocked(2));
    EXPECT_DOUBLE_EQ(stop.processGrid(1, 4, 0.1), 0.1);
}

}  // namespace
