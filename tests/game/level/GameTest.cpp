/*
 * Plays single levels headless and checks the order of a turn, from refill and battle through the
 * wait and the enemy phases to the open input, and the ways a level can end. Each test builds its
 * level from XML text, plays the user through the fake input or power-ups, and mostly advances by
 * ticks of 17 ms. The fakes log what the level asked of them, so results are read from phase
 * lists, counters and collected rewards.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "game/progress/ProgressResources.h"

namespace leveltest {
namespace {

using Phase = game::iPlayerInput::Phase;

// The 30 health fall to one chain of three tiles, and the wave then pays four of resource 2.
const std::string KILL_ONE = "<groups>" + wave(2, 30, "<reward id_reward=\"2\" cnt=\"4\"/>") +
                             "</groups><conditions><condition type=\"kill\" count=\"1\" id_group=\"2\"/></conditions>";
// 1000 health outlast the chains released in this file, which deal 70 at most in one test, so
// these levels do not end in a win.
const std::string TOUGH = "<groups>" + wave(2, 1000) +
                          "</groups><conditions><condition type=\"kill\" count=\"1\" id_group=\"2\"/></conditions>";

class GameTest : public LevelFixture {};

TEST_F(GameTest, TheFirstRefillOpensTheInputAfterTheEnemyPhasesOfTurnZero) {
    game::Game& level = play(3, 10, KILL_ONE);
    EXPECT_TRUE(level.locked());
    int shownTable = 0;
    // Attached before the first tick, because the table is shown on the way to the open input.
    level.signalOnShowGoalsTable.add(this, [&shownTable] { ++shownTable; });
    ASSERT_TRUE(tickUntilOpen());
    EXPECT_EQ(level.gameTurn().generateStep, 1);
    EXPECT_EQ(parts->factory->phases, (std::vector<std::string>{"board 0", "orders 0"}));
    EXPECT_EQ(parts->input->cycles, 1);
    EXPECT_EQ(shownTable, 1);
    EXPECT_EQ(running->current_moves(), 10);
}

TEST_F(GameTest, AChainThatKillsTheLastWaveWinsWithoutTheEnemiesActing) {
    game::Game& level = play(3, 10, KILL_ONE);
    ASSERT_TRUE(tickUntilOpen());
    int completed = 0;
    level.signalOnLevelCompleted.add(this, [&completed] { ++completed; });
    parts->input->release(3);
    EXPECT_TRUE(level.locked());
    EXPECT_EQ(running->current_moves(), 9);
    EXPECT_EQ(level.gameTurn().lastDamage, 30);
    // The return value is ignored: a finished level also ends the loop, whether its lock is open
    // or not.
    tickUntilOpen(300);
    EXPECT_TRUE(level.finished());
    EXPECT_EQ(level.result(), "win");
    EXPECT_EQ(completed, 1);
    // The orders wait and the enemy phases of the winning move are skipped.
    EXPECT_EQ(parts->factory->phases.size(), 2u);
    EXPECT_EQ(progress->resources().collected.at(2), 4);
}

TEST_F(GameTest, OutOfMovesOffersMovesAndADeclineFails) {
    game::Game& level = play(3, 2, TOUGH);
    int offers = 0;
    level.signalOnMovesOffered.add(this, [&offers] { ++offers; });
    ASSERT_TRUE(tickUntilOpen());
    // The two chains take 70 of the wave's 1000 health, so both moves are spent with the goal
    // unmet. The offer may come only after the second.
    parts->input->release(3);
    ASSERT_TRUE(tickUntilOpen(300));
    EXPECT_EQ(offers, 0);
    parts->input->release(4);
    tickUntilOpen(300);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(running->current_moves(), 0);
    // With no moves the board takes no press, even with the lock open.
    level.onMouseDown(10, 10);
    EXPECT_TRUE(parts->input->presses.empty());
    EXPECT_FALSE(level.finished());
    level.movesNotBought();
    EXPECT_TRUE(level.finished());
    EXPECT_EQ(level.result(), "fail");
}

TEST_F(GameTest, AStuckFirstBoardFailsBeforeTheFirstMove) {
    // Set before play(), which copies the set into the new input. The first tick raises the
    // generation to 1, so this entry marks the very first refill.
    parts->stuckAfter = {{1, Phase::First}};
    game::Game& level = play(3, 10, TOUGH);
    ticks(5);
    EXPECT_TRUE(level.finished());
    EXPECT_EQ(level.result(), "fail_stuck");
    EXPECT_TRUE(parts->factory->phases.empty());
}

TEST_F(GameTest, AStuckBoardAfterAWinKeepsTheWinAndGivesTheMoveRewards) {
    // The refill after the winning battle finds no chain.
    parts->stuckAfter = {{2, Phase::First}};
    game::Game& level = play(12, 5, KILL_ONE);
    ASSERT_TRUE(tickUntilOpen());
    // Spends one of the five moves in generation 1; the refill that follows is generation 2, the
    // one marked as stuck.
    parts->input->release(3);
    ticks(300);
    EXPECT_TRUE(level.finished());
    EXPECT_EQ(level.result(), "win");
    // Four moves left, each a gem at the counter of an empty board, plus the wave's four.
    EXPECT_EQ(running->current_moves(), 0);
    EXPECT_EQ(progress->resources().collected.at(2), 8);
}

TEST_F(GameTest, APauseHoldsTheOrdersWaitWhereItStood) {
    game::Game& level = play(3, 10, TOUGH);
    ASSERT_TRUE(tickUntilOpen());
    parts->input->release(3);
    ticks(2);  // the battle ends and the first refill reports
    ticks(10);
    ASSERT_EQ(parts->factory->phases.size(), 2u);
    // 12 ticks, or 204 ms, have passed since the release. The 100 paused ticks would be 1.7
    // seconds, far more than the 30 ticks that complete the wait after the pause, so time counted
    // during the pause would show.
    level.pause();
    ticks(100);
    EXPECT_EQ(parts->factory->phases.size(), 2u);
    level.unPause();
    ticks(30);
    EXPECT_EQ(parts->factory->phases, (std::vector<std::string>{"board 0", "orders 0", "board 1", "orders 1"}));
    EXPECT_FALSE(level.locked());
}

TEST_F(GameTest, APowerUpAppliesASecondAfterItsReleaseAndTheDamageOneAtOnce) {
    game::Game& level = play(3, 10, TOUGH);
    ASSERT_TRUE(tickUntilOpen());
    std::vector<int> ended;
    level.signalCancelPowerUp.add(this, [&ended](int p_id) { ended.push_back(p_id); });
    parts->powerUps->signalEndPowerUp.dispatch(true, 2, 3, 3);
    EXPECT_EQ(ended, (std::vector<int>{2}));
    EXPECT_EQ(parts->powerUps->prepared, (std::vector<int>{2}));
    EXPECT_TRUE(level.locked());
    // 50 ticks are 850 ms and the 12 after them make 1054 ms, so the effect must fall between the
    // two checks.
    ticks(50);
    EXPECT_TRUE(parts->powerUps->applied.empty());
    ticks(12);
    EXPECT_EQ(parts->powerUps->applied, (std::vector<int>{2}));
    // Id 3 is the one without the wait: two ticks have to be enough.
    parts->powerUps->signalEndPowerUp.dispatch(true, 3, 3, 3);
    ticks(2);
    EXPECT_EQ(parts->powerUps->applied, (std::vector<int>{2, 3}));
    // One withdrawn is only reported.
    parts->powerUps->signalEndPowerUp.dispatch(false, 1, 0, 0);
    EXPECT_EQ(ended, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(parts->powerUps->prepared.size(), 2u);
}

TEST_F(GameTest, ADestroyedObstaclesRewardsAreCollectedAsItsDestructionStarts) {
    play(3, 10,
         TOUGH +
             "<obstacles><obstacle r=\"2\" c=\"2\" id_obstacle=\"2\" level=\"1\"><rewards>"
             "<reward id_reward=\"2\" cnt=\"3\"/></rewards></obstacle></obstacles>");
    game::Grid& board = parts->input->grid();
    game::GridTilePtr cell = board.getObstacleTile(2, 2);
    ASSERT_TRUE(cell && cell->obstacle() != nullptr);
    // Dispatched by hand with no tick before the checks, so the rewards must be booked and the
    // obstacle cleared inside the start signal.
    board.signalOnObstacleDestroyedStart.dispatch(cell);
    EXPECT_EQ(progress->resources().collected.at(2), 3);
    EXPECT_EQ(cell->obstacle(), nullptr);
    board.signalOnObstacleDestroyedEnd.dispatch(cell);
    // A second report of the cell finds nothing left to give.
    board.signalOnObstacleDestroyedStart.dispatch(cell);
    EXPECT_EQ(progress->resources().collected.at(2), 3);
}

}  // namespace
}  // namespace leveltest
