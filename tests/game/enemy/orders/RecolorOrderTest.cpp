// Recolours: a recolour shows one item in another colour for chains; a
// chameleon on the top row turns the plain tiles around it for good, at its
// landing and in every acting turn until its countdown runs out.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "game/definitions/enemy/EnemyMassRecolorDefinition.h"
#include "game/definitions/enemy/EnemyRecolorDefinition.h"
#include "game/definitions/enemy/EnemySleepDefinition.h"

namespace {

// Compares tile colours before and after an order runs. The tests fill the board with start(),
// then either give the fake enemy a record and drive it with onStep() and run(), or place an
// obstacle directly and call processGrid() for an acting turn. Two values matter throughout:
// connectID() is the colour a tile chains as, while the item's id_def() is the colour the item
// itself has.
class RecolorOrderTest : public orderstest::OrdersFixture {
protected:
    // Flattens the board row by row, so cell (r, c) sits at index r * 7 + c. A missing tile is
    // listed as 0, which keeps the indexes aligned with the cells.
    std::vector<int> colours() {
        std::vector<int> list;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                const game::GridTilePtr tile = grid->getObstacleTile(r, c);
                list.push_back(tile ? tile->connectID() : 0);
            }
        }
        return list;
    }
};

TEST_F(RecolorOrderTest, ARecolourChangesOnlyItsTargetAndOnlyForChains) {
    start();
    factory.enemy("recolor").records->recolors.push_back(std::make_shared<game::EnemyRecolorDefinition>());
    const std::vector<int> before = colours();
    orders->onStep(1, 0);
    // The trials gave every tried item its colour back.
    EXPECT_EQ(colours(), before);
    run(1.5);
    const std::vector<int> after = colours();
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i]) continue;
        ++changed;
        // The index is turned back into a cell: 30 gives row 30 / 7 = 4 and column 30 % 7 = 2.
        const game::GridTilePtr tile = grid->getObstacleTile(static_cast<int>(i) / 7, static_cast<int>(i) % 7);
        EXPECT_TRUE(tile->locked());
        EXPECT_EQ(tile->obstacle(), nullptr);
        // The item keeps its old colour although connectID() has changed, which is what makes this
        // recolour temporary.
        EXPECT_EQ(tile->item()->id_def(), before[i]);
    }
    EXPECT_EQ(changed, 1);
}

TEST_F(RecolorOrderTest, AChameleonRecoloursItsPlainNeighboursForGoodUntilItRunsOut) {
    start({"5555555", "5555555", "6666666", "7777777", "5555555", "6666666", "7777777"});
    auto jail = std::make_shared<game::EnemySleepDefinition>();
    jail->setId_obstacle(5);
    jail->setLevel(1);
    grid->addEnemyOrder(1, 2, jail, false);
    grid->getObstacleTile(0, 4)->lockForOrder();
    place<game::EnemyMassRecolorDefinition>(0, 3, 15, 2);
    // A countdown of -1 never runs out, so this one outlives the chameleon beside it, which starts
    // at 2.
    place<game::EnemyMassRecolorDefinition>(0, 0, 15, -1);

    orders->processGrid(1, 2);
    // The level's first other colour of 5 is 6: (0,2), (1,3), (1,4) and the
    // endless one's (0,1), (1,0), (1,1) turn; the jailed and reserved stay.
    const std::vector<std::pair<int, int>> turned = {{0, 2}, {1, 3}, {1, 4}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& [r, c] : turned) {
        const game::GridTilePtr tile = grid->getObstacleTile(r, c);
        EXPECT_EQ(tile->connectID(), 6) << r << "," << c;
        // Here the item changes along with the chain colour, unlike under a single recolour.
        EXPECT_EQ(tile->item()->id_def(), 6) << r << "," << c;
    }
    EXPECT_EQ(grid->getObstacleTile(1, 2)->connectID(), 5);
    EXPECT_EQ(grid->getObstacleTile(0, 4)->connectID(), 5);
    EXPECT_EQ(grid->getObstacleTile(0, 3)->movesToEnemyOrder(), 1);

    orders->processGrid(1, 3);
    EXPECT_EQ(grid->getObstacleTile(0, 3), nullptr);
    EXPECT_EQ(typeAt(0, 0), "massrecolor");
    // Recoloured again: 6 turns to 5.
    EXPECT_EQ(grid->getObstacleTile(0, 1)->connectID(), 5);
    // Six more acting turns must neither remove the endless chameleon nor move its countdown from
    // -1.
    for (int step = 4; step < 10; ++step) orders->processGrid(1, step);
    EXPECT_EQ(typeAt(0, 0), "massrecolor");
    EXPECT_EQ(grid->getObstacleTile(0, 0)->movesToEnemyOrder(), -1);
}

TEST_F(RecolorOrderTest, AChameleonRecoloursAtItsLanding) {
    start({"5555555", "5555555", "6666666", "7777777", "5555555", "6666666", "7777777"});
    auto record = std::make_shared<game::EnemyMassRecolorDefinition>();
    record->setId_obstacle(15);
    record->setLevel(1);
    record->setMoves(3);
    factory.enemy("massrecolor").records->massRecolor.push_back(record);
    orders->onStep(1, 0);
    run(1.5);
    ASSERT_EQ(count("massrecolor"), 1);
    int column = -1;
    for (int c = 0; c < 7; ++c) {
        if (typeAt(0, c) == "massrecolor") column = c;
    }
    // Without a landed chameleon the column stays -1, and the loop below would still check column
    // 0 and report a misleading failure.
    ASSERT_GE(column, 0);
    // The range is clamped to the board: a chameleon in column 0 is checked over columns 0 to 1,
    // one in column 6 over 5 to 6.
    for (int c = std::max(column - 1, 0); c <= std::min(column + 1, 6); ++c) {
        EXPECT_EQ(grid->getObstacleTile(1, c)->connectID(), 6) << c;
    }
    // Landing recolours without using up a turn, so the countdown still holds its full 3.
    EXPECT_EQ(grid->getObstacleTile(0, column)->movesToEnemyOrder(), 3);
}

}  // namespace
