// Mud on the board: it thickens and spreads by one cell in each acting enemy
// turn without a mud hit, only on active levels, never across a wall to an
// item, and a growth whose target was blown away meanwhile still lands.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "game/definitions/enemy/EnemyMassSneezeDefinition.h"
#include "game/definitions/enemy/EnemySleepDefinition.h"

namespace {

using game::EnemyMudDefinition;

class MudOrderTest : public orderstest::OrdersFixture {
protected:
    int mudLevel(int p_r, int p_c) { return grid->getObstacle(p_r, p_c)->level(); }
    std::vector<std::pair<int, int>> mudCells() {
        std::vector<std::pair<int, int>> cells;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                if (typeAt(r, c) == "mud") cells.emplace_back(r, c);
            }
        }
        return cells;
    }
};

TEST_F(MudOrderTest, MudThickensAndSpreadsOnceAnActingTurnUnlessTheMoveHitMud) {
    start();
    place<EnemyMudDefinition>(3, 3, 16);
    game::EnemyOrder& mud = kindOf("mud");

    // The enemy turns of the start and of the first move leave it alone.
    EXPECT_DOUBLE_EQ(mud.processGrid(1, 1, 0.7), 0.7);
    EXPECT_EQ(mudLevel(3, 3), 1);

    EXPECT_DOUBLE_EQ(mud.processGrid(1, 2, 0.7), 1.7);
    EXPECT_EQ(mudLevel(3, 3), 2);
    const auto cells = mudCells();
    ASSERT_EQ(cells.size(), 2u);
    const auto grown = cells[0] == std::make_pair(3, 3) ? cells[1] : cells[0];
    EXPECT_EQ(std::abs(grown.first - 3) + std::abs(grown.second - 3), 1);
    EXPECT_EQ(mudLevel(grown.first, grown.second), 1);
    EXPECT_EQ(orders->number_of_actions(), 0);
    EXPECT_TRUE(orders->has_actions());

    turn.affectedMud = true;
    EXPECT_DOUBLE_EQ(mud.processGrid(1, 3, 0.7), 0.7);
    EXPECT_EQ(mudCells().size(), 2u);
    EXPECT_EQ(mudLevel(grown.first, grown.second), 1);

    turn.affectedMud = false;
    mud.processGrid(1, 4, 0);
    EXPECT_EQ(mudCells().size(), 3u);
    EXPECT_EQ(mudLevel(3, 3), 2);
    EXPECT_EQ(mudLevel(grown.first, grown.second), 2);
}

TEST_F(MudOrderTest, MudOnAnInactiveLevelNeitherThickensNorSpreads) {
    start();
    place<EnemyMudDefinition>(3, 3, 16, 0, 3);
    EXPECT_DOUBLE_EQ(kindOf("mud").processGrid(1, 2, 0), 0.5);
    EXPECT_EQ(mudLevel(3, 3), 3);
    EXPECT_EQ(mudCells().size(), 1u);
}

TEST_F(MudOrderTest, AWallKeepsMudFromAnItemButNotFromAnEmptyTile) {
    start({"5555555", "5555555", "5555555", "55g5b55", "5555555", "5555555", "5555555"});
    place<EnemyMudDefinition>(3, 3, 16);
    grid->getObstacleTile(4, 3)->lockForOrder();
    game::GridOperations(*grid).setObstacleLine(2, 3, nullptr, kind(1), 0, 1, nullptr, nullptr);
    // (3, 2) is a gem, (3, 4) the box, (4, 3) reserved, (2, 3) behind a wall.
    EXPECT_DOUBLE_EQ(kindOf("mud").processGrid(1, 2, 0), 0.5);
    EXPECT_EQ(mudCells().size(), 1u);

    grid->getObstacleTile(2, 3)->removeItem();
    EXPECT_DOUBLE_EQ(kindOf("mud").processGrid(1, 3, 0), 1.0);
    EXPECT_EQ(typeAt(2, 3), "mud");
}

TEST_F(MudOrderTest, AGrowthWhoseTargetWasBlownAwayLandsOnTheEmptiedCell) {
    drawn();
    start({"5555555", "5555555", "5555555", "5555655", "5555555", "5555555", "5555555"});
    place<EnemyMudDefinition>(3, 3, 16);
    for (const auto& [r, c] : {std::pair{2, 3}, std::pair{3, 2}, std::pair{4, 3}}) {
        auto jail = std::make_shared<game::EnemySleepDefinition>();
        jail->setId_obstacle(5);
        jail->setLevel(1);
        grid->addEnemyOrder(r, c, jail, false);
    }
    auto sneeze = std::make_shared<game::EnemyMassSneezeDefinition>();
    sneeze->setId_obstacle(20);
    sneeze->setLevel(1);
    sneeze->setMoves(2);
    grid->addEnemyOrder(0, 0, sneeze, true, game::EnemyOrderParams{6});
    std::weak_ptr<game::GridTile> target = grid->getObstacleTile(3, 4);

    // Mud comes before the mass sneeze: its growth is due at 0.5 s, but the
    // sneeze clears the only free neighbour at once.
    orders->processGrid(1, 2);
    EXPECT_EQ(grid->getObstacleTile(3, 4), nullptr);
    EXPECT_EQ(orders->number_of_actions(), 1);
    run(0.6);
    EXPECT_EQ(orders->number_of_actions(), 0);
    EXPECT_EQ(typeAt(3, 4), "mud");
    EXPECT_EQ(mudLevel(3, 4), 1);
    EXPECT_NE(grid->getObstacleTile(3, 4), target.lock());
}

}  // namespace
