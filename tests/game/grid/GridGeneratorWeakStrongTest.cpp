/*
 * Checks how the weak and strong generator rates a change of the groups, and which colours and
 * gems it then hands out. The first test compares two sets of match counts directly; the others
 * run generate() on a small planned board with one strong group. The tile to fill is both in the
 * planned board and in the list passed in, so the result is read from the tile itself. The turn's
 * generateStep and a fixed or empty set of rewards are set before each run.
 */
#include "game/grid/generators/GridGeneratorWeakStrong.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "base/Random.h"
#include "game/progress/ProgressRewards.h"

namespace gridtest {
namespace {

using game::GridTilePtr;
using game::Matches;

// weak and strong are tiles in total, weakCount and strongCount the groups they form: 12 and 2
// stand for twelve strong tiles in two groups.
struct Counts {
    int weak, weakCount, strong, strongCount;
};

void fill(Matches& p_matches, const Counts& p_counts) {
    p_matches.weak = p_counts.weak;
    p_matches.weakCount = p_counts.weakCount;
    p_matches.strong = p_counts.strong;
    p_matches.strongCount = p_counts.strongCount;
}

TEST(GridGeneratorWeakStrongTest, EachChangeOfTheGroupsHasItsCategory) {
    struct Case {
        const char* change;
        Counts current;
        char category;
    };
    // From one weak group of 3 and one strong group of 6.
    Matches before(3, 6);
    fill(before, {3, 1, 6, 1});
    // Size and number of groups decide together. Strong tiles going from 6 to 12 with a second
    // group is D while the weak group stays, but E once the weak counts fall to zero.
    const std::vector<Case> cases = {
        {"a weak group grows", {4, 1, 6, 1}, 'A'},
        {"a strong group grows", {3, 1, 7, 1}, 'B'},
        {"a new weak group", {6, 2, 6, 1}, 'C'},
        {"a new strong group", {3, 1, 12, 2}, 'D'},
        {"a weak group becomes strong", {0, 0, 12, 2}, 'E'},
        {"no change", {3, 1, 6, 1}, 'F'},
        {"a weak group joins a strong one", {0, 0, 10, 1}, 'G'},
        {"strong groups merge", {3, 1, 13, 0}, 'G'},
        {"anything else", {2, 1, 6, 1}, 'X'},
    };
    for (const Case& test : cases) {
        Matches current(3, 6);
        fill(current, test.current);
        EXPECT_EQ(game::GridGeneratorWeakStrong::detectAffectType(before, current), test.category) << test.change;
    }
}

class WeakStrongBoard : public BoardFixture {
protected:
    // A planned board: a strong group of four green and a new tile beside it.
    void plan() {
        build("<strong min_length=\"4\" max_count=\"1\"/>");
        // Columns 0 to 3 just reach the strong min_length of 4, and the new tile at (1, 0) touches
        // the group from below, so a green one would make it five.
        for (int c = 0; c < 4; ++c) planned[0][c] = unit(0, c, 5);
        newTile = unit(1, 0, -1);
        planned[1][0] = newTile;
    }
    GridTilePtr unit(int p_r, int p_c, int p_colour) {
        // The tile gets empty services and is never put on the grid; it exists only in the planned
        // board and the test's lists.
        auto tile = std::make_shared<game::GridTile>(game::GridServices{}, p_r, p_c);
        tile->createItem(p_colour, p_colour > 0 ? "army" : "", false);
        return tile;
    }
    game::TileGrid planned{};
    GridTilePtr newTile;
};

TEST_F(WeakStrongBoard, AFullBoardPrefersAColourThatChangesNothing) {
    plan();
    // One strong group already (the limit): green would grow it (B), the others change nothing (F).
    game::GridGeneratorWeakStrong generator(*grid, turn, nullptr, *definitions, nullptr);
    turn.generateStep = 2;
    base::Random::shared().seed(4);
    for (int round = 0; round < 30; ++round) {
        // The last round left a colour on the tile, so it is made undrawn again. The draw is
        // random, hence thirty rounds rather than one.
        newTile->setIdDef(-1, "");
        std::vector<GridTilePtr> tiles{newTile};
        generator.generate(*level, &planned, tiles, nullptr, nullptr);
        EXPECT_NE(newTile->connectID(), 5) << round;
    }
}

TEST_F(WeakStrongBoard, OwedGemsComeOneAtATimeAfterTheirWait) {
    plan();
    startProgress();
    game::ProgressRewards& rewards = progress->rewards();
    rewards.setGems(2);
    rewards.setMoves_to_gem(0);
    game::GridGeneratorWeakStrong generator(*grid, turn, &rewards, *definitions, nullptr);
    turn.generateStep = 1;
    std::vector<GridTilePtr> tiles{newTile};
    generator.generate(*level, &planned, tiles, nullptr, nullptr);
    EXPECT_EQ(newTile->connectID(), 1) << "an owed gem may come on the start board";
    EXPECT_EQ(rewards.gems(), 1);
    // Handing out the gem starts a new wait, drawn between 15 and 35 moves, and takes one from the
    // gems owed.
    EXPECT_GE(rewards.moves_to_gem(), 15);
    EXPECT_LE(rewards.moves_to_gem(), 35);
    EXPECT_EQ(generator.stepCount(1), 1);
    // The gem is still on the planned board: no second one, even with the wait over.
    rewards.setMoves_to_gem(0);
    auto second = unit(2, 0, -1);
    planned[2][0] = second;
    std::vector<GridTilePtr> more{second};
    generator.generate(*level, &planned, more, nullptr, nullptr);
    EXPECT_NE(second->connectID(), 1);
    // The refused gem is still owed.
    EXPECT_EQ(rewards.gems(), 1);
}

}  // namespace
}  // namespace gridtest
