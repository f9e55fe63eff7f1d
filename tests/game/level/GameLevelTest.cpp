/*
 * Checks how a running level counts its goals and moves. goals() builds a level with three enemy
 * groups and the given conditions; the tests then feed it events and compare the remaining counts,
 * the completion signals and the reported statistics. Counts run down from the number in the
 * condition towards 0.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "game/progress/ProgressLevel.h"

namespace leveltest {
namespace {

class GameLevelTest : public LevelFixture {
protected:
    // The groups 2, 3 and 4 have 50, 70 and 90 health, which the kill goal's sums rest on. An
    // empty text gives a level without goals.
    game::GameLevel& goals(const std::string& p_conditions) {
        const std::string groups = "<groups>" + wave(2, 50) + wave(3, 70) + wave(4, 90) + "</groups>";
        game::GameLevel& level = newLevel(12, 20, groups + "<conditions>" + p_conditions + "</conditions>");
        level.signalOnGoalCompleted.add(this, [this](const game::GameGoal&) { ++completions; });
        return level;
    }
    // Goals are indexed from 0 in the order they were written in the XML.
    int count(int p_goal) const { return running->conditions()[static_cast<std::size_t>(p_goal)].count; }
    int completions = 0;
};

TEST_F(GameLevelTest, EachGoalKindCountsItsOwnEvents) {
    game::GameLevel& level = goals(
        "<condition type=\"collect\" id_pawn=\"5\" count=\"3\"/>"
        "<condition type=\"collect\" id_pawn=\"5\" count=\"10\"/>"
        "<condition type=\"collect\" id_pawn=\"6\" count=\"2\" length=\"6\"/>"
        "<condition type=\"obstacle\" id_obstacle=\"2\" count=\"2\"/>"
        "<condition type=\"obstacle\" count=\"5\"/>"
        "<condition type=\"mud\" count=\"4\"/>");
    // Five units meet goals of 3 and 10: the first stops at 0 instead of -2, the second drops to
    // 5.
    level.collectCondition(5, 5);
    EXPECT_EQ(count(0), 0);  // past its count: completed once, at 0
    EXPECT_EQ(count(1), 5);  // both goals of the colour count
    EXPECT_EQ(completions, 1);
    // This goal asks for a length of 6: a chain of 5 leaves it at 2, and one of 7 takes off a
    // single count.
    level.collectLengthCondition(6, 5);
    EXPECT_EQ(count(2), 2);
    level.collectLengthCondition(6, 7);
    EXPECT_EQ(count(2), 1);
    // Obstacle 3 does not match the goal for id 2, but the goal without an id takes any obstacle
    // and drops from 5 to 4.
    level.collectObstacleCondition(3);
    EXPECT_EQ(count(3), 2);
    EXPECT_EQ(count(4), 4);
    level.collectMudCondition();
    EXPECT_EQ(count(5), 3);
    // After a turn the mud goal is the mud on the board; 0 completes nothing.
    level.refreshMudCondition(0);
    EXPECT_EQ(count(5), 0);
    EXPECT_FALSE(level.conditions()[5].completed);
    EXPECT_FALSE(level.completed());
    // Only the first collect goal of a colour answers the boosts and the screen.
    EXPECT_FALSE(level.isCollectGoal(5));
    EXPECT_EQ(level.getGoalCnt(5), 3);
    EXPECT_EQ(level.getCollectedCnt(5), 3);
}

TEST_F(GameLevelTest, ADoneKillGoalCompletesAgainAndReportsTheHealthStillToTake) {
    game::GameLevel& level = goals("<condition type=\"kill\" count=\"2\" id_group=\"2,3,4\"/>");
    EXPECT_EQ(level.totalGoalHP(), 210);
    // Group 3 is being fought with 40 health left, so group 2 no longer counts and group 4 adds
    // its full 90, giving 130.
    auto stats = level.extractStatGoals(3, 40);
    EXPECT_EQ(stats["1"]["hp"], 40 + 90);
    EXPECT_EQ(stats["1"]["type"], "kill");
    level.completeKillCondition(2, 0);
    level.completeKillCondition(3, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(level.completed());
    // Two kills were enough for the goal, but a third listed group still raises the signal again.
    level.completeKillCondition(4, 0);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(level.extractStatGoals(0, 0)["1"]["hp"], 0);
}

TEST_F(GameLevelTest, BoughtMovesStayWithTheLevelUntilReset) {
    game::GameLevel& level = goals("");
    EXPECT_TRUE(level.completed());
    EXPECT_TRUE(level.extractStatGoals(0, 0).is_null());
    level.setCurrent_moves(level.moves());
    level.addMoves(5);
    EXPECT_EQ(level.current_moves(), 25);
    // A second level over the same definition and record also starts at 25, the 20 of the
    // definition plus the 5 bought, so the purchase outlives the first object.
    game::GameLevel next(level.sharedDefinition(), level.level(), *progress);
    EXPECT_EQ(next.moves(), 25);
    next.resetMoves();
    EXPECT_EQ(next.moves(), 20);
    next.destroy();
}

}  // namespace
}  // namespace leveltest
