// Which cells, edges and corners of the board are closed, and which steps the
// chain may take across them.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/grid/GridSnakeChecker.h"

namespace {

class GridChecksTest : public gridtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        build(
            "<obstacles>"
            "<obstacle r=\"1\" c=\"2\" id_obstacle=\"5\" level=\"1\"/>"
            "<obstacle r=\"1\" c=\"3\" id_obstacle=\"4\" level=\"-1\"/>"
            "<obstacle r=\"3\" c=\"3\" id_obstacle=\"6\" level=\"-1\" side=\"right\"/>"
            "<obstacle r=\"3\" c=\"3\" id_obstacle=\"1\" level=\"1\" side=\"bottom\"/>"
            "</obstacles>");
        grid->lockTile(1, 1);
        grid->lockTile(5, 5);
        game::LevelObstacleDefinition jail;
        jail.boxDefinition = kind(5);
        jail.boxLevel = 1;
        grid->addObstacleTotal(5, 5, jail, grid->ensureTile(5, 5)->containerObstacle(), nullptr);
    }
    const game::GridObstaclesChecker& checks() { return grid->obstaclesChecker(); }
};

TEST_F(GridChecksTest, CellsAreClosedByLocksAndStandingObstacles) {
    struct Case {
        int r;
        int c;
        bool closed;
        bool closedIgnoringEnemies;
    };
    const Case cases[] = {
        {1, 1, true, true},    // locked and empty
        {5, 5, true, true},    // locked under a jail
        {1, 2, true, false},   // a jail
        {1, 3, true, true},    // a block
        {0, 0, false, false},  // nothing
        {-1, 0, false, false}, {7, 3, false, false},
    };
    for (const Case& cell : cases) {
        EXPECT_EQ(checks().isObstacle(cell.r, cell.c), cell.closed) << cell.r << "," << cell.c;
        EXPECT_EQ(checks().isObstacle(cell.r, cell.c, true), cell.closedIgnoringEnemies) << cell.r << "," << cell.c;
    }
    EXPECT_FALSE(checks().isLocked(-1, 1));
    EXPECT_FALSE(checks().isObstacleRightLine(7, 0));
}

TEST_F(GridChecksTest, WallsCloseEdgesAndTwoOfThemCloseACorner) {
    EXPECT_TRUE(checks().isObstacleRightLine(3, 3));
    EXPECT_TRUE(checks().isObstacleBottomLine(3, 3));
    EXPECT_TRUE(checks().isObstacleLeft(3, 4));
    EXPECT_TRUE(checks().isObstacleTop(4, 3));
    // Both edges of the start cell wrap the corner toward (4, 4)...
    EXPECT_TRUE(checks().isObstacleRightBottom(3, 3));
    EXPECT_TRUE(checks().isObstacleLeftTop(4, 4));
    // ...but only wrap one of the other two cells for the step (3, 4) -> (4, 3).
    EXPECT_FALSE(checks().isObstacleLeftBottom(3, 4));
    EXPECT_FALSE(checks().isObstacleRightTop(4, 3));
    // In order mode only the walls count.
    EXPECT_TRUE(checks().isObstacleRight(1, 2));
    EXPECT_FALSE(checks().isObstacleRight(1, 2, false, true));
    // A destroyed wall no longer closes anything; an indestructible one stays.
    grid->getObstacleLine(3, 3)->hitBottom(1, true);
    grid->getObstacleLine(3, 3)->hitRight(1, true);
    EXPECT_FALSE(checks().isObstacleBottomLine(3, 3));
    EXPECT_TRUE(checks().isObstacleRightLine(3, 3));
    EXPECT_FALSE(checks().isObstacleRightBottom(3, 3));
}

TEST_F(GridChecksTest, ChainStepsAcrossWallsAndBlockedCells) {
    auto at = [&](int p_r, int p_c) { return putUnit(p_r, p_c, 5); };
    const game::GridSnakeChecker step(&grid->obstaclesChecker());
    struct Case {
        int fromR, fromC, toR, toC;
        bool allowed;
    };
    const Case cases[] = {
        {3, 3, 3, 4, false},                                            // through the right wall
        {3, 4, 3, 3, false},                                            // back through it
        {3, 3, 4, 3, false},                                            // through the bottom wall
        {4, 3, 3, 3, false},                                            // up through it
        {3, 3, 4, 4, false},                                            // the corner wrapped by both walls of the start
        {4, 4, 3, 3, false},                                            // the same corner from the other side
        {3, 4, 4, 3, true},                                             // the two walls wrap neither end of this step
        {3, 3, 2, 4, true},                                             // one wall alone never refuses a diagonal
        {0, 2, 1, 2, false},                                            // onto a jail
        {2, 2, 1, 1, false},                                            // onto a locked cell
        {2, 1, 2, 2, true},                                             // beside blocked cells, on free ones
        {0, 1, 1, 2, false}, {2, 2, 1, 2, false}, {2, 4, 1, 3, false},  // onto a block
        {2, 4, 2, 3, true},  {0, 2, 1, 3, false}, {2, 3, 3, 2, true},   // diagonally between a jail and a wall
    };
    for (const Case& row : cases) {
        const auto from = grid->getObstacleTile(row.fromR, row.fromC) ? grid->getObstacleTile(row.fromR, row.fromC)
                                                                      : at(row.fromR, row.fromC);
        const auto to =
            grid->getObstacleTile(row.toR, row.toC) ? grid->getObstacleTile(row.toR, row.toC) : at(row.toR, row.toC);
        EXPECT_EQ(step.canConnect(from.get(), to.get()), row.allowed)
            << row.fromR << "," << row.fromC << " -> " << row.toR << "," << row.toC;
    }
    // Off a blocked cell only the step down is left to the walls; in order
    // mode only walls count at all.
    const auto jail = grid->getObstacleTile(1, 2);
    EXPECT_FALSE(step.canConnect(jail.get(), grid->getObstacleTile(0, 2).get()));
    EXPECT_TRUE(step.canConnect(jail.get(), grid->getObstacleTile(2, 2).get()));
    EXPECT_TRUE(step.canConnect(grid->getObstacleTile(0, 2).get(), jail.get(), true));
    EXPECT_FALSE(step.canConnect(grid->getObstacleTile(3, 3).get(), grid->getObstacleTile(3, 4).get(), true));
}

}  // namespace
