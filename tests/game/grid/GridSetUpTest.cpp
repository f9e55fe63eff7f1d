// A level's board as it starts: obstacles, walls, portals, the cells outside
// its shape, the enemy orders it places itself, and the stop locks.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/definitions/enemy/EnemyFoodDefinition.h"
#include "game/definitions/enemy/EnemyRecolorDefinition.h"
#include "game/definitions/enemy/EnemyWormDefinition.h"
#include "game/grid/obstacles/GridObstacle.h"

namespace {

// Outside the shape: the bottom corners, and (0, 0), where the level also put a box.
const std::string SHAPE =
    "0rrrrrr"
    "rrrrrrr"
    "rrrrrrr"
    "rrrrrrr"
    "rrrrrrr"
    "rrrrrrr"
    "0rrrrr0";

// Besides plain placements, the level holds entries the tests below follow through loading: a box
// on (0,0), which SHAPE leaves out, a food order on (2,2), where a box already stands, and orders
// whose moves or edge level are zero, negative or left out and may get other values on the board.
const std::string LEVEL =
    "<obstacles>"
    "<obstacle r=\"0\" c=\"0\" id_obstacle=\"3\" level=\"1\"/>"
    "<obstacle r=\"2\" c=\"2\" id_obstacle=\"3\" level=\"2\"/>"
    "<obstacle r=\"4\" c=\"4\" id_obstacle=\"5\" level=\"1\"/>"
    "<obstacle r=\"3\" c=\"1\" id_obstacle=\"1\" level=\"2\" side=\"right\"/>"
    "<obstacle r=\"3\" c=\"1\" id_obstacle=\"6\" level=\"-1\" side=\"bottom\"/>"
    "</obstacles>"
    "<portals><portal r1=\"5\" c1=\"0\" r2=\"1\" c2=\"0\" id_obstacle1=\"17\" id_obstacle2=\"18\"/>"
    "</portals>"
    "<orders>"
    "<order type=\"stop\" r=\"0\" c=\"3\" id_obstacle=\"14\" moves=\"-2\"/>"
    "<order type=\"mud\" r=\"5\" c=\"2\" id_obstacle=\"16\" level=\"2\"/>"
    "<order type=\"massrecolor\" r=\"1\" c=\"1\" id_obstacle=\"15\" moves=\"-1\"/>"
    "<order type=\"massrecolor\" r=\"1\" c=\"5\" id_obstacle=\"15\" moves=\"0\"/>"
    "<order type=\"food\" r=\"5\" c=\"5\" id_obstacle=\"12\" moves=\"-2\"/>"
    "<order type=\"worm\" r=\"4\" c=\"0\" id_obstacle=\"13\" id_obstacle_edge=\"1\" level_edge=\"0\"/>"
    "<order type=\"masssneeze\" r=\"3\" c=\"6\" id_obstacle=\"20\"/>"
    "<order type=\"food\" r=\"2\" c=\"2\" id_obstacle=\"12\" moves=\"4\"/>"
    "</orders>";

class GridSetUpTest : public gridtest::BoardFixture {};

TEST_F(GridSetUpTest, ALevelWithNothingOnItGivesAnEmptyBoard) {
    build();
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(grid->getObstacleTile(r, c), nullptr);
            EXPECT_EQ(grid->getObstacleLine(r, c), nullptr);
            EXPECT_FALSE(grid->isTileLocked(r, c));
        }
    }
    // These lookups answer null for positions just off the board, so asking about a neighbour
    // beyond the edge needs no range check first.
    EXPECT_EQ(grid->getTileOnPosition(7, 0), nullptr);
    EXPECT_EQ(grid->getTileOnPosition(0, -1), nullptr);
    EXPECT_EQ(grid->getObstacleLine(-1, 0), nullptr);
}

TEST_F(GridSetUpTest, TheLevelsObstaclesWallsPortalsAndShapeStandWhereItSays) {
    build(LEVEL, SHAPE);
    // The box on a cell outside the shape became the one indestructible block.
    const auto corner = grid->getObstacle(0, 0);
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(corner->isType("block"));
    EXPECT_TRUE(corner->isDurable());
    for (auto [r, c] : {std::pair{6, 0}, std::pair{6, 6}}) {
        ASSERT_NE(grid->getObstacle(r, c), nullptr);
        EXPECT_EQ(grid->getObstacle(r, c)->obstacleDefinition().boxDefinition->id_def(), 4);
        EXPECT_TRUE(grid->getObstacleTile(r, c)->staticTile());
    }
    EXPECT_EQ(grid->getObstacle(2, 2)->totalPower(), 2);
    EXPECT_TRUE(grid->getObstacle(4, 4)->isType("jail"));
    // Only an obstacle: the cell has a tile but no item to chain.
    EXPECT_EQ(grid->getTileOnPosition(2, 2), nullptr);
    EXPECT_NE(grid->getObstacleTile(2, 2), nullptr);

    const auto* wall = grid->getObstacleLine(3, 1);
    ASSERT_NE(wall, nullptr);
    // Two obstacle entries name (3,1), one for each side, and end up in one line object. The
    // second must not wipe out the power of the first.
    EXPECT_EQ(wall->rightPower(), 2);
    EXPECT_EQ(wall->bottomPower(), -1);

    ASSERT_NE(grid->portals().getPortal(5, 0), nullptr);
    // A portal is looked up by its input cell. Asking with the output cell (1,0) finds nothing.
    EXPECT_EQ(grid->portals().getPortal(5, 0)->portalOutput().r(), 1);
    EXPECT_EQ(grid->portals().getPortal(1, 0), nullptr);
}

TEST_F(GridSetUpTest, TheLevelsOwnOrdersGetTheirCountdownsAndTheStopLocksItsColumn) {
    build(LEVEL, SHAPE);
    // moves is the countdown expected on the board, not the number in the XML. type only labels a
    // failed check, so it need not match the tile's own type.
    struct Case {
        int r;
        int c;
        const char* type;
        int moves;
    };
    // For the stop and the food, -2 in the level becomes 1. A massrecolor keeps -1 but turns 0
    // into 1. The mud and the worm give no moves and stand at 0, while the masssneeze, also
    // without moves, starts at 3.
    const Case cases[] = {
        {0, 3, "stop", 1}, {5, 2, "mud", 0},  {1, 1, "massrecolor", -1}, {1, 5, "massrecolor", 1},
        {5, 5, "food", 1}, {4, 0, "worm", 0}, {3, 6, "sneeze", 3},
    };
    for (const Case& order : cases) {
        const auto tile = grid->getObstacleTile(order.r, order.c);
        ASSERT_NE(tile, nullptr) << order.type;
        ASSERT_NE(tile->obstacle(), nullptr) << order.type;
        EXPECT_NE(tile->obstacle()->enemyOrder(), nullptr) << order.type;
        EXPECT_EQ(tile->movesToEnemyOrder(), order.moves) << order.type;
        EXPECT_TRUE(tile->staticTile()) << order.type;
    }
    EXPECT_TRUE(grid->getObstacleTile(3, 6)->isType("masssneeze"));
    EXPECT_EQ(grid->getObstacle(3, 6)->orderParams()->id_color, 5);
    EXPECT_EQ(grid->getObstacle(5, 2)->level(), 2);
    // Casting to a reference throws if the order has another definition, so the test fails here
    // and not on a bad read. The level gives level_edge as 0, and it is raised to 1.
    const auto& worm =
        dynamic_cast<const game::EnemyWormDefinition&>(*grid->getObstacle(4, 0)->enemyOrder()->definition());
    EXPECT_EQ(worm.level_edge, 1);
    // A cell that already stands under an obstacle takes no order.
    EXPECT_EQ(grid->getObstacle(2, 2)->enemyOrder(), nullptr);
    EXPECT_TRUE(grid->getObstacle(2, 2)->isBox());

    // The stop's own cell stays unlocked; the lock starts one row below and runs to the bottom.
    // The checker treats a locked cell as an obstacle even where nothing stands, as on (6,3).
    EXPECT_FALSE(grid->isTileLocked(0, 3));
    for (int r = 1; r < 7; ++r) EXPECT_TRUE(grid->isTileLocked(r, 3)) << r;
    EXPECT_TRUE(grid->obstaclesChecker().isObstacle(6, 3));
}

TEST_F(GridSetUpTest, StopLocksAppearOneByOneTopToBottom) {
    drawn();
    build("<orders><order type=\"stop\" r=\"0\" c=\"2\" id_obstacle=\"14\" moves=\"3\"/></orders>");
    // -1 means not seen yet, so the first millisecond a lock is visible is kept. Locks that never
    // show would differ by 0 and fail the check for 50.
    std::vector<int> shownAt(7, -1);
    for (int ms = 0; ms < 400; ++ms) {
        grid->onTickActuators(1);
        for (int r = 1; r < 7; ++r) {
            if (shownAt[r] < 0 && grid->lockSprite(r, 2)->visible()) shownAt[r] = ms;
        }
    }
    for (int r = 2; r < 7; ++r) EXPECT_NEAR(shownAt[r] - shownAt[r - 1], 50, 2) << r;
    EXPECT_EQ(dynamic_cast<gridtest::RecordingSprite*>(grid->lockSprite(1, 2))->texture,
              "DM_Gr_Enemy_Locker_Trap_1.png");
    grid->unlockTile(3, 2, 0.1);
    EXPECT_FALSE(grid->isTileLocked(3, 2));
    EXPECT_EQ(grid->lockSprite(3, 2), nullptr);
}

TEST_F(GridSetUpTest, ATriedOrderTakenBackLetsTheTileFallAgain) {
    build();
    auto unit = putUnit(2, 4, 6);
    auto food = std::make_shared<game::EnemyFoodDefinition>();
    food->setId_obstacle(12);
    grid->addEnemyOrder(2, 4, food, false);
    EXPECT_TRUE(unit->staticTile());
    EXPECT_TRUE(unit->isTotal());
    unit->removeObstacle(true);
    EXPECT_FALSE(unit->staticTile());
    EXPECT_EQ(unit->connectID(), 6);

    // A recolour places no obstacle and is taken back by reverting the colour.
    grid->addEnemyOrder(2, 4, std::make_shared<game::EnemyRecolorDefinition>(), false);
    EXPECT_EQ(grid->getObstacle(2, 4), nullptr);
    // A recolour definition left at its defaults turns the 6 into a 5. revertColor has to restore
    // the static flag along with the colour, since there is no obstacle to remove.
    EXPECT_EQ(unit->connectID(), 5);
    EXPECT_TRUE(unit->staticTile());
    unit->revertColor();
    EXPECT_EQ(unit->connectID(), 6);
    EXPECT_FALSE(unit->staticTile());

    // A cell held in place by the level stays so.
    unit->setStaticTile(true);
    grid->addEnemyOrder(2, 4, food, false);
    unit->removeObstacle(true);
    // The flag was already set before the trial, so taking the order back restores it and does not
    // simply clear it.
    EXPECT_TRUE(unit->staticTile());
}

TEST_F(GridSetUpTest, TheFirstLevelsBuildTheirBoards) {
    for (int number = 1; number <= 3; ++number) {
        pugi::xml_document document;
        const std::string text =
            gametest::sourceFile("content/levels/001/level_001_00" + std::to_string(number) + ".xml");
        ASSERT_TRUE(document.load_string(text.c_str())) << number;
        auto definition = std::make_shared<game::LevelDefinition>(*definitions);
        definition->load(document);
        level = std::make_unique<gridtest::FakeLevel>(definition);
        // Built by hand and not through build(), because the definition comes from a level file.
        // The grid is made from *level, so the new level has to be in place first.
        grid = base::Owned<game::Grid>(new game::Grid(*level, containers, services, *definitions));
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                const bool outside = definition->grid()[r][c] == "0";
                const auto* obstacle = grid->getObstacle(r, c);
                if (outside) {
                    ASSERT_NE(obstacle, nullptr) << number;
                    EXPECT_TRUE(obstacle->isDurable()) << number;
                } else if (!definition->obstacles()[r][c]) {
                    // A cell inside the shape with no obstacle in the level must have no tile at
                    // all; cells that do have one are not checked here.
                    EXPECT_EQ(grid->getObstacleTile(r, c), nullptr) << number;
                }
            }
        }
        EXPECT_EQ(grid->inputs().size(), definition->inputs().size());
    }
}

TEST_F(GridSetUpTest, NothingIsPlacedOnABoardThatWasDestroyed) {
    build();
    grid->destroy();
    // Passing true asks for a real order and not a trial, and even that is ignored after
    // destroy().
    grid->addEnemyOrder(1, 1, std::make_shared<game::EnemyFoodDefinition>(), true);
    EXPECT_EQ(grid->getObstacleTile(1, 1), nullptr);
}

}  // namespace
