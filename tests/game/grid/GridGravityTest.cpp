// Gravity on the board: falls, passages through portals and slides past
// obstacles and walls, one deterministic step at a time, until it rests.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "BoardFixture.h"
#include "game/grid/obstacles/GridObstacle.h"

namespace {

using game::GridTilePtr;

class GridGravityTest : public gridtest::BoardFixture {
protected:
    // Steps gravity until nothing moves, snapping the tiles after every step as
    // the refill's plan does; the number of steps that moved something.
    int settle(int p_bound = 200) {
        int steps = 0;
        while (steps < p_bound && grid->moveSimulator().move(1, false)) {
            snap();
            ++steps;
        }
        return steps;
    }
    void snap() {
        for (auto& row : grid->grid()) {
            for (auto& tile : row) {
                if (tile && tile->tween()) tile->stopTween();
            }
        }
    }
    GridTilePtr at(int p_r, int p_c) { return grid->getObstacleTile(p_r, p_c); }
    static std::string wall(int p_r, int p_c, const char* p_side, int p_id = 6, int p_level = -1) {
        return "<obstacle r=\"" + std::to_string(p_r) + "\" c=\"" + std::to_string(p_c) + "\" id_obstacle=\"" +
               std::to_string(p_id) + "\" level=\"" + std::to_string(p_level) + "\" side=\"" + p_side + "\"/>";
    }
    static std::string cell(int p_r, int p_c, int p_id, int p_level) {
        return "<obstacle r=\"" + std::to_string(p_r) + "\" c=\"" + std::to_string(p_c) + "\" id_obstacle=\"" +
               std::to_string(p_id) + "\" level=\"" + std::to_string(p_level) + "\"/>";
    }
};

TEST_F(GridGravityTest, TilesFallStraightUntilAWallOrATileStopsThem) {
    // Two walls in a row close the corner, so the tile cannot slide past them.
    build("<obstacles>" + wall(3, 0, "bottom") + wall(3, 1, "bottom") + "</obstacles>");
    auto stopped = putUnit(0, 0, 5);
    auto upper = putUnit(0, 4, 6);
    auto lower = putUnit(1, 4, 7);
    settle();
    EXPECT_EQ(at(3, 0), stopped);
    EXPECT_EQ(at(6, 4), lower);
    // Resting on another tile it still slides down beside it.
    EXPECT_EQ(at(6, 5), upper);
}

TEST_F(GridGravityTest, OneWallAloneDoesNotStopASlide) {
    build("<obstacles>" + wall(3, 0, "bottom") + "</obstacles>");
    auto slider = putUnit(3, 0, 5);
    grid->moveSimulator().move(1, false);
    EXPECT_EQ(at(4, 1), slider);
}

TEST_F(GridGravityTest, APortalTakesATileOncePerRefill) {
    // The output lies above its own input: a tile comes out, falls back onto
    // the input and goes on falling instead of passing again.
    build("<portals><portal r1=\"3\" c1=\"2\" r2=\"0\" c2=\"2\" id_obstacle1=\"17\" id_obstacle2=\"18\"/></portals>");
    auto traveller = putUnit(3, 2, 5);
    putUnit(4, 2, 6);
    grid->moveSimulator().move(3, true);
    EXPECT_EQ(at(0, 2), traveller);
    EXPECT_TRUE(traveller->wasMove());
    snap();
    settle();
    EXPECT_EQ(at(6, 1), traveller);
}

TEST_F(GridGravityTest, APortalWithItsOutputTakenOrInTheBottomRowLetsTheTileFall) {
    build(
        "<portals><portal r1=\"2\" c1=\"1\" r2=\"0\" c2=\"5\" id_obstacle1=\"17\" id_obstacle2=\"18\"/>"
        "<portal r1=\"2\" c1=\"4\" r2=\"6\" c2=\"0\" id_obstacle1=\"17\" id_obstacle2=\"18\"/></portals>");
    putUnit(0, 5, 7);
    auto blockedOut = putUnit(2, 1, 5);
    auto bottomOut = putUnit(2, 4, 6);
    // Blocks beside them: falling is all that is left.
    settle();
    EXPECT_EQ(at(6, 1), blockedOut);
    EXPECT_EQ(at(6, 4), bottomOut);
    EXPECT_EQ(at(6, 0), nullptr);
}

TEST_F(GridGravityTest, SlidesPreferTheNearerHalfAndStayOutOfAColumnReceivingTiles) {
    // Blocks under (3, 3) and (3, 4): the tile in column 3 slides left, the one
    // in column 4 right.
    build("<obstacles>" + cell(4, 3, 4, -1) + cell(4, 4, 4, -1) + "</obstacles>");
    auto left = putUnit(3, 3, 5);
    auto right = putUnit(3, 4, 6);
    grid->moveSimulator().move(1, false);
    EXPECT_EQ(at(4, 2), left);
    EXPECT_EQ(at(4, 5), right);

    // Now a tile enters column 2 above: the tile at (3, 3) waits rather than
    // sliding into that column, and does not try the other way.
    build("<obstacles>" + cell(4, 3, 4, -1) + cell(4, 4, 4, -1) + "</obstacles>");
    auto waiting = putUnit(3, 3, 5);
    putUnit(2, 2, 7);
    grid->moveSimulator().lockedColumns()[2] = true;
    grid->moveSimulator().move(1, false);
    EXPECT_EQ(at(3, 3), waiting);
}

TEST_F(GridGravityTest, ASlideBetweenTwoBlocksIsRefusedButAJailDoesNotCloseTheCorner) {
    build("<obstacles>" + cell(3, 1, 4, -1) + cell(2, 0, 4, -1) + cell(2, 2, 4, -1) + cell(3, 5, 4, -1) +
          cell(2, 6, 5, 1) + "</obstacles>");
    auto betweenBlocks = putUnit(2, 1, 5);
    auto besideJail = putUnit(2, 5, 6);
    grid->moveSimulator().move(1, false);
    EXPECT_EQ(at(2, 1), betweenBlocks);
    snap();
    EXPECT_EQ(at(3, 6), besideJail);
}

TEST_F(GridGravityTest, LockedStaticAndObstructedTilesStayUnlessTheBoardShuffles) {
    build("<orders><order type=\"stop\" r=\"0\" c=\"1\" id_obstacle=\"14\" moves=\"2\"/></orders>" +
          std::string("<obstacles>") + cell(1, 3, 5, 1) + "</obstacles>");
    auto locked = putUnit(2, 1, 5);
    auto held = putUnit(1, 5, 6);
    held->setStaticTile(true);
    auto jailed = at(1, 3);
    jailed->createItem(7, "army", false);
    settle();
    EXPECT_EQ(at(2, 1), locked);
    EXPECT_EQ(at(1, 5), held);
    EXPECT_EQ(at(1, 3), jailed);
    turn.shuffleMode = true;
    settle();
    EXPECT_EQ(at(6, 3), jailed);
}

// Seeded random boards with walls, blocks, boxes, jails, eggs, portals, locks
// and static tiles: gravity always comes to rest, keeps every tile, never moves
// what must stay and never feeds a bottom-row output.
TEST_F(GridGravityTest, RandomBoardsComeToRest) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 random(seed);
        auto roll = [&](int p_n) { return static_cast<int>(random() % static_cast<unsigned>(p_n)); };
        std::string obstacles = "<obstacles>";
        std::string orders = "<orders>";
        std::set<std::pair<int, int>> taken;
        for (int i = 0; i < 8; ++i) {
            const int r = roll(7);
            const int c = roll(7);
            obstacles += wall(r, c, roll(2) ? "right" : "bottom", roll(2) ? 6 : 1, roll(2) ? -1 : 1 + roll(3));
        }
        for (int i = 0; i < 5; ++i) {
            const int r = 1 + roll(6);
            const int c = roll(7);
            if (!taken.insert({r, c}).second) continue;
            const int kinds[] = {4, 3, 5};
            obstacles += cell(r, c, kinds[roll(3)], 1 + roll(2));
        }
        for (int i = 0; i < 2; ++i) {
            const int r = roll(6);
            const int c = roll(7);
            if (!taken.insert({r, c}).second) continue;
            orders += "<order type=\"egg\" r=\"" + std::to_string(r) + "\" c=\"" + std::to_string(c) +
                      "\" id_obstacle=\"11\" moves=\"3\"/>";
        }
        if (roll(3) == 0) {
            orders += "<order type=\"stop\" r=\"" + std::to_string(roll(3)) + "\" c=\"" + std::to_string(roll(7)) +
                      "\" id_obstacle=\"14\" moves=\"2\"/>";
        }
        std::string portals = "<portals>";
        for (int i = 0; i < 2; ++i) {
            portals += "<portal r1=\"" + std::to_string(2 + roll(5)) + "\" c1=\"" + std::to_string(roll(7)) +
                       "\" r2=\"" + std::to_string(roll(7)) + "\" c2=\"" + std::to_string(roll(7)) +
                       "\" id_obstacle1=\"17\" id_obstacle2=\"18\"/>";
        }
        build(obstacles + "</obstacles>" + orders + "</orders>" + portals + "</portals>");
        // Eggs fall by themselves; the orders' static marks go, as a refill ends.
        for (auto& row : grid->grid()) {
            for (auto& tile : row) {
                if (tile) tile->setStaticTile(false);
            }
        }
        std::vector<GridTilePtr> stay;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                if (!at(r, c) && roll(10) < 6) putUnit(r, c, 5 + roll(5));
                const GridTilePtr tile = at(r, c);
                if (!tile) continue;
                if (tile->obstacle() == nullptr && roll(12) == 0) tile->setStaticTile(true);
                if (!tile->canMove() || tile->staticTile() || grid->isTileLocked(r, c)) stay.push_back(tile);
            }
        }
        std::map<const game::GridTile*, std::pair<int, int>> home;
        for (const auto& tile : stay) home[tile.get()] = {tile->r(), tile->c()};
        int count = 0;
        for (auto& row : grid->grid())
            count += static_cast<int>(std::count_if(row.begin(), row.end(), [](auto& t) { return t != nullptr; }));

        int steps = 0;
        for (; steps < 200; ++steps) {
            std::map<const game::GridTile*, std::pair<int, int>> before;
            for (auto& row : grid->grid()) {
                for (auto& tile : row) {
                    if (tile) before[tile.get()] = {tile->r(), tile->c()};
                }
            }
            if (!grid->moveSimulator().move(1, false)) break;
            snap();
            for (auto& row : grid->grid()) {
                for (auto& tile : row) {
                    if (!tile) continue;
                    const auto [r0, c0] = before[tile.get()];
                    const bool jumped = std::abs(tile->r() - r0) > 1 || std::abs(tile->c() - c0) > 1;
                    if (jumped) {
                        EXPECT_NE(tile->r(), 6) << "seed " << seed << ": a bottom-row output fed";
                    }
                }
            }
        }
        ASSERT_LT(steps, 200) << "seed " << seed << " never rests";
        int after = 0;
        for (auto& row : grid->grid())
            after += static_cast<int>(std::count_if(row.begin(), row.end(), [](auto& t) { return t != nullptr; }));
        EXPECT_EQ(after, count) << "seed " << seed;
        for (const auto& tile : stay) {
            EXPECT_EQ(std::make_pair(tile->r(), tile->c()), home[tile.get()]) << "seed " << seed;
        }
        // At rest nothing can still fall.
        const auto& checks = grid->obstaclesChecker();
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 7; ++c) {
                const GridTilePtr tile = at(r, c);
                if (!tile || !tile->canMove() || tile->staticTile() || checks.isLocked(r, c)) continue;
                if (grid->portals().getPortal(r, c) != nullptr) continue;
                const bool couldFall =
                    !at(r + 1, c) && !checks.isObstacle(r + 1, c) && !checks.isObstacleBottomLine(r, c);
                EXPECT_FALSE(couldFall) << "seed " << seed << " at " << r << "," << c;
            }
        }
        grid->moveSimulator().reset();
    }
}

}  // namespace
