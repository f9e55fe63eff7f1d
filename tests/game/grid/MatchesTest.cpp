#include "game/grid/match/Matches.h"

#include <gtest/gtest.h>

#include <set>

#include "PlainBoard.h"
#include "base/Random.h"
#include "support/CpuTime.h"

namespace game::test {
namespace {

struct CountCase {
    const char* name;
    std::vector<std::string> rows;
    int minWeak;
    int minStrong;
    int weakCount;
    int weak;
    int strongCount;
    int strong;
};

TEST(MatchesTest, CountsGroupsOfLinkedTiles) {
    const std::vector<CountCase> cases = {
        {"exactly weak", {"555"}, 3, 6, 1, 3, 0, 0},
        {"too small", {"55.55"}, 3, 6, 0, 0, 0, 0},
        {"strong", {"555", "555"}, 3, 6, 0, 0, 1, 6},
        {"never strong", {"5555555", "5555555"}, 3, 99, 1, 14, 0, 0},
        // (1,1) links three tiles that touch only it: four linked, no chain through all.
        {"star", {"5.5", ".5.", ".5."}, 3, 6, 1, 4, 0, 0},
        {"two colours", {"556", "566", "..."}, 3, 6, 2, 6, 0, 0},
        // Rewards never start or join a group.
        {"rewards apart", {"gg5", "g5."}, 3, 6, 0, 0, 0, 0},
    };
    for (const auto& test : cases) {
        PlainBoard board(test.rows);
        Matches matches(test.minWeak, test.minStrong);
        matches.detectMatchThrees(board.grid, board.checker.get());
        EXPECT_EQ(matches.weakCount, test.weakCount) << test.name;
        EXPECT_EQ(matches.weak, test.weak) << test.name;
        EXPECT_EQ(matches.strongCount, test.strongCount) << test.name;
        EXPECT_EQ(matches.strong, test.strong) << test.name;
    }
}

TEST(MatchesTest, WallsLocksAndClosedCornersSplitGroups) {
    // An L of three with a wall under (0,0): (0,0)-(0,1)-(1,1) still links all three.
    PlainBoard lShape({"55", ".5"});
    lShape.wall(0, 0, false, true);
    Matches matches(3, 99);
    EXPECT_TRUE(matches.detectMatchThrees(lShape.grid, lShape.checker.get(), true));
    // A wall between (0,0) and (0,1) as well leaves (0,0) linked by nothing but the corner step.
    lShape.wall(0, 0, true, true);
    EXPECT_FALSE(matches.detectMatchThrees(lShape.grid, lShape.checker.get(), true));

    // A lock on the only link splits the row.
    PlainBoard row({"55555"});
    row.locks[0][2] = true;
    EXPECT_FALSE(matches.detectMatchThrees(row.grid, row.checker.get(), true));
    row.locks[0][2] = false;
    EXPECT_TRUE(matches.detectMatchThrees(row.grid, row.checker.get(), true));
}

TEST(MatchesTest, FindWeakGivesAChainOfTheWeakLengthEveryTime) {
    PlainBoard board({"5.6....", ".5.6...", "..5.6..", "g......"});
    Matches matches(3, 99);
    std::set<std::string> found;
    for (int seed = 1; seed <= 40; ++seed) {
        base::Random::shared().seed(seed);
        const auto path = matches.findWeak(board.grid, board.checker.get());
        ASSERT_EQ(path.size(), 3U);
        for (const auto& tile : path) EXPECT_EQ(tile->connectID(), path.front()->connectID());
        for (const auto& row : board.grid) {
            for (const auto& tile : row) {
                if (tile) {
                    EXPECT_FALSE(tile->visited);
                }
            }
        }
        found.insert(PlainBoard::cells(path));
    }
    // The random start reaches both diagonals.
    EXPECT_GE(found.size(), 2U);
    base::Random::shared().seed(3);
    EXPECT_EQ(matches.findWeak(board.grid, board.checker.get(), 6).front()->connectID(), 6);
    EXPECT_TRUE(matches.findWeak(board.grid, board.checker.get(), 7).empty());
}

TEST(MatchesTest, NoTrailOfRewardTiles) {
    // Three gems in a row cannot be chained: no hint, no solver move.
    PlainBoard board({"ggg", "bbb", "5.5"});
    Matches matches(3, 99);
    for (int seed = 1; seed <= 10; ++seed) {
        base::Random::shared().seed(seed);
        EXPECT_TRUE(matches.findWeak(board.grid, board.checker.get()).empty());
    }
    EXPECT_TRUE(matches.findLong(board.grid, board.checker.get()).empty());
}

TEST(MatchesTest, FindLongTakesTheLongestChainFirstFound) {
    Matches matches(3, 99);
    PlainBoard small({"55.66", "...66", "....."});
    // A star of four has no chain through all four: three is the best, the
    // first found from (0,0) going down-right first.
    PlainBoard star({"5.5", ".5.", ".5."});
    EXPECT_EQ(PlainBoard::cells(matches.findLong(star.grid, star.checker.get())), "(0,0)(1,1)(0,2)");
    // The square of four beats the pair.
    EXPECT_EQ(matches.findLong(small.grid, small.checker.get()).size(), 4U);
    PlainBoard pairs({"55.66.7", "......7"});
    EXPECT_TRUE(matches.findLong(pairs.grid, pairs.checker.get()).empty());
}

// The plain exhaustive search: every simple path from every tile, longest first found.
void exhaustive(const GridTilePtr& p_tile, const TileGrid& p_grid, const GridSnakeChecker& p_checker,
                const std::set<const GridTile*>& p_group, std::vector<GridTilePtr>& p_path,
                std::vector<GridTilePtr>& p_best) {
    p_path.push_back(p_tile);
    p_tile->visited = true;
    if (p_path.size() > p_best.size()) p_best = p_path;
    constexpr int DR[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    constexpr int DC[8] = {-1, 0, 1, -1, 1, 0, 1, -1};
    for (int k = 0; k < 8; ++k) {
        const int r = p_tile->r() + DR[k];
        const int c = p_tile->c() + DC[k];
        if (GridObstaclesChecker::outside(r, c) || !p_grid[r][c]) continue;
        const GridTilePtr& next = p_grid[r][c];
        if (next->visited || p_group.count(next.get()) == 0 || !p_checker.canConnect(p_tile.get(), next.get()))
            continue;
        exhaustive(next, p_grid, p_checker, p_group, p_path, p_best);
    }
    p_tile->visited = false;
    p_path.pop_back();
}

TEST(MatchesTest, FindLongPrunesNothingThatChangesTheResult) {
    base::Random random(77);
    for (int round = 0; round < 80; ++round) {
        std::vector<std::string> rows(GRID_SIZE, std::string(GRID_SIZE, '.'));
        for (auto& row : rows) {
            for (char& cell : row) {
                const int roll = random.range(0, 9);
                cell = roll < 2 ? '.' : roll < 7 ? '5' : '6';
            }
        }
        PlainBoard board(rows);
        for (int k = 0; k < 6; ++k)
            board.wall(random.range(0, 6), random.range(0, 6), random.range(0, 1), random.range(0, 1));
        Matches matches(3, 99);
        matches.detectMatchThrees(board.grid, board.checker.get());
        const auto found = matches.findLong(board.grid, board.checker.get());
        // Only small groups get the exhaustive comparison.
        std::vector<GridTilePtr> expected;
        bool comparable = true;
        GridSnakeChecker step(board.checker.get());
        for (const Match& group : matches.matches()) {
            if (group.tiles.size() > 12) comparable = false;
        }
        if (!comparable) continue;
        for (const Match& group : matches.matches()) {
            std::set<const GridTile*> members;
            for (const auto& tile : group.tiles) members.insert(tile.get());
            std::vector<GridTilePtr> best;
            for (const auto& tile : group.tiles) {
                std::vector<GridTilePtr> path;
                exhaustive(tile, board.grid, step, members, path, best);
            }
            if (best.size() > expected.size()) expected = best;
        }
        EXPECT_EQ(PlainBoard::cells(found), PlainBoard::cells(expected)) << "round " << round;
    }
}

TEST(MatchesTest, FindLongOnOneColourOverTheWholeBoardEndsQuickly) {
    PlainBoard board(std::vector<std::string>(GRID_SIZE, std::string(GRID_SIZE, '7')));
    Matches matches(3, 99);
    std::vector<GridTilePtr> path;
    const double spent = support::cpuMilliseconds([&] { path = matches.findLong(board.grid, board.checker.get()); });
    EXPECT_EQ(path.size(), 49U);
    EXPECT_FALSE(matches.boundReached());
    EXPECT_LT(spent, 20.0);
}

TEST(MatchesTest, TheStepBoundEndsAHopelessSearchWithTheBestSoFar) {
    // Walls hang seven one-wide teeth from the top row: the long chain is far
    // shorter than the group, so no path ever covers it.
    PlainBoard board(std::vector<std::string>(GRID_SIZE, std::string(GRID_SIZE, '5')));
    for (int r = 1; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE - 1; ++c) board.wall(r, c, true, false);
    }
    // Its time is measured by the grid benchmark, not here: a busy machine
    // or a sanitized build would make a clock check flaky.
    Matches matches(3, 99);
    const auto full = matches.findLong(board.grid, board.checker.get());
    EXPECT_GE(full.size(), 19U);
    EXPECT_LT(full.size(), 49U);

    matches.setStepBound(50);
    const auto cut = matches.findLong(board.grid, board.checker.get());
    EXPECT_TRUE(matches.boundReached());
    EXPECT_GE(cut.size(), 3U);
    EXPECT_LE(cut.size(), full.size());
}

}  // namespace
}  // namespace game::test
