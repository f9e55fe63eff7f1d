// Sneezes: two acting enemy turns after landing a sneeze swaps the plain
// tiles around it in pairs and a mass sneeze blows away every plain tile of
// its colour; both then stay as inert obstacles.
#include <gtest/gtest.h>

#include <set>

#include "OrdersFixture.h"
#include "game/definitions/enemy/EnemyMassSneezeDefinition.h"
#include "game/definitions/enemy/EnemySleepDefinition.h"
#include "game/definitions/enemy/EnemySneezeDefinition.h"

namespace {

// Follows tiles by identity to see what a sneeze did to the board. A snapshot of the neighbours is
// taken before the acting turns, and afterwards each tile's own r() and c() are compared with the
// cell it came from. The mass sneeze is checked by scanning the whole board for its colour
// instead.
class SneezeOrderTest : public orderstest::OrdersFixture {
protected:
    // Maps each neighbouring tile to its present cell, leaving out the centre and cells without a
    // tile. Since the key is the tile's address, two snapshots are equal only if the same tiles
    // stand in the same cells.
    std::map<game::GridTile*, std::pair<int, int>> cellsAround(int p_r, int p_c) {
        std::map<game::GridTile*, std::pair<int, int>> cells;
        for (int r = p_r - 1; r <= p_r + 1; ++r) {
            for (int c = p_c - 1; c <= p_c + 1; ++c) {
                if ((r != p_r || c != p_c) && grid->getObstacleTile(r, c)) {
                    cells[grid->getObstacleTile(r, c).get()] = {r, c};
                }
            }
        }
        return cells;
    }
};

TEST_F(SneezeOrderTest, ASneezeGoesOffOnItsSecondActingTurnSwappingEachPlainNeighbourOnce) {
    start();
    // A countdown of 3 drops to 2 in the first acting turn, and the sneeze goes off in the second.
    place<game::EnemySneezeDefinition>(3, 3, 19, 3);
    place<game::EnemySneezeDefinition>(6, 6, 19, 3);
    // A corner sneeze with one neighbour held: two plain neighbours, one swap.
    grid->getObstacleTile(5, 5)->lockForOrder();
    const auto middle = cellsAround(3, 3);
    const auto corner = cellsAround(6, 6);

    orders->processGrid(1, 2);
    EXPECT_EQ(grid->getObstacleTile(3, 3)->movesToEnemyOrder(), 2);
    EXPECT_EQ(cellsAround(3, 3), middle);
    orders->processGrid(1, 3);
    EXPECT_FALSE(orders->has_actions());

    int moved = 0;
    for (const auto& [tile, cell] : middle) {
        EXPECT_LE(std::max(std::abs(tile->r() - 3), std::abs(tile->c() - 3)), 1);
        // The board and the tile must agree after a swap: the cell the tile names has to hold that
        // very tile.
        EXPECT_EQ(grid->getObstacleTile(tile->r(), tile->c()).get(), tile);
        if (std::make_pair(tile->r(), tile->c()) != cell) ++moved;
    }
    // Eight neighbours make four swaps. All eight count as moved only if no tile is swapped back
    // to its old cell.
    EXPECT_EQ(moved, 8);
    int cornerMoved = 0;
    for (const auto& [tile, cell] : corner) cornerMoved += std::make_pair(tile->r(), tile->c()) != cell ? 1 : 0;
    EXPECT_EQ(cornerMoved, 2);
    EXPECT_EQ(grid->getObstacleTile(5, 5)->r(), 5);

    // Spent: inert obstacles that no longer count or act.
    EXPECT_EQ(count("sneeze"), 0);
    EXPECT_EQ(typeAt(3, 3), "sneeze");
    // The countdown stops at 1 rather than reaching 0, and the next acting turn must leave the
    // neighbours alone.
    EXPECT_EQ(grid->getObstacleTile(3, 3)->movesToEnemyOrder(), 1);
    const auto after = cellsAround(3, 3);
    orders->processGrid(1, 4);
    EXPECT_EQ(cellsAround(3, 3), after);
}

TEST_F(SneezeOrderTest, AMassSneezeBlowsAwayThePlainTilesOfItsColourOnly) {
    start({"5555555", "6666666", "5g65555", "5555555", "6666666", "7777777", "5555555"});
    auto sneeze = std::make_shared<game::EnemyMassSneezeDefinition>();
    sneeze->setId_obstacle(20);
    sneeze->setLevel(1);
    sneeze->setMoves(3);
    // The extra parameter gives the mass sneeze its colour, 5. It replaces the tile at (3,3), so
    // that cell is not among the fives expected to survive.
    grid->addEnemyOrder(3, 3, sneeze, true, game::EnemyOrderParams{5});
    grid->getObstacleTile(0, 0)->lockForOrder();
    auto jail = std::make_shared<game::EnemySleepDefinition>();
    jail->setId_obstacle(5);
    jail->setLevel(1);
    grid->addEnemyOrder(6, 6, jail, false);

    orders->processGrid(1, 2);
    EXPECT_NE(grid->getObstacleTile(0, 1), nullptr);
    orders->processGrid(1, 3);
    // Collecting every remaining five catches both mistakes at once: a plain tile that was spared
    // and a held tile that was blown away. Only the reserved (0,0) and the jailed (6,6) may stay.
    std::set<std::pair<int, int>> left;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const game::GridTilePtr tile = grid->getObstacleTile(r, c);
            if (tile && tile->connectID() == 5) left.insert({r, c});
        }
    }
    EXPECT_EQ(left, (std::set<std::pair<int, int>>{{0, 0}, {6, 6}}));
    EXPECT_EQ(grid->getObstacleTile(2, 0), nullptr);
    // The 'g' cell right beside a removed five shows that being close to one is not enough to be
    // blown away.
    EXPECT_NE(grid->getObstacleTile(2, 1), nullptr);
    EXPECT_EQ(grid->getObstacleTile(1, 3)->connectID(), 6);
    EXPECT_EQ(count("masssneeze"), 0);
    EXPECT_EQ(typeAt(3, 3), "masssneeze");
}

}  // namespace
