/*
 * Checks what booking a level's result does to the player's progress: the counters of the level's
 * record, the rewards and boxes collected, and the highest completed level. Each test begins with
 * level 4 completed and level 5 running. Most results go through book(), while the tester's skip
 * calls finish() directly with other arguments.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "core/server/stats/StatsStateData.h"
#include "game/FinishLevel.h"
#include "game/progress/ProgressLevel.h"
#include "game/progress/ProgressResources.h"

namespace leveltest {
namespace {

// The two results use different reward ids and box counts, so a test can tell which block was paid
// out.
const std::string RESULTS =
    "<win><rewards><reward id_reward=\"3\" cnt=\"25\"/></rewards><boxes cnt=\"2\"><box id_box=\"1\"/></boxes></win>"
    "<fail><rewards><reward id_reward=\"2\" cnt=\"3\"/></rewards><boxes cnt=\"1\"><box id_box=\"2\"/></boxes></fail>";

class FinishLevelTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        finish = std::make_unique<game::FinishLevel>(*progress, nullptr, &counters, nullptr);
        // Level 5 is thereby the next one to complete, so a first win raises the value from 4 to
        // 5.
        progress->setCompleted_level(4);
        newLevel(5, 20, RESULTS);
    }
    // Passes the running level and false as the flag, the opposite of the tester's skip, which
    // passes true and no running level.
    void book(const std::string& p_result) {
        finish->finish(running->definition(), running->level(), p_result, false, running.get());
    }
    int collected(int p_id) { return progress->resources().collected[p_id]; }
    // Adds up the amounts over all box ids, so two boxes of one id count as 2.
    int boxes() {
        int count = 0;
        for (const auto& [id, amount] : progress->resources().collectedBoxes) count += amount;
        return count;
    }

    core::StatsStateData counters;
    std::unique_ptr<game::FinishLevel> finish;
};

TEST_F(FinishLevelTest, OnlyTheFirstWinRewardsAndRaisesTheCompletedLevel) {
    const int energy = progress->resources().energy();
    book("win");
    EXPECT_EQ(collected(3), 25);
    EXPECT_EQ(boxes(), 2);
    EXPECT_EQ(progress->completed_level(), 5);
    EXPECT_TRUE(progress->was_new_level);
    EXPECT_EQ(running->level().win_cnt, 1);
    EXPECT_EQ(running->level().result, "win");
    EXPECT_EQ(progress->resources().energy(), energy + 2);
    // The second win raises win_cnt to 2, but the collected reward stays at 25 instead of 50 and
    // the boxes at 2 instead of 4.
    book("win");
    EXPECT_EQ(collected(3), 25);
    EXPECT_EQ(boxes(), 2);
    EXPECT_EQ(running->level().win_cnt, 2);
    // A fail after a win gives nothing but still counts.
    book("fail");
    EXPECT_EQ(collected(2), 0);
    EXPECT_EQ(running->level().fail_cnt, 1);
}

TEST_F(FinishLevelTest, TheOtherResultsCountAsTheyShould) {
    struct Case {
        const char* result;
        // The counts overlap: an exit is also a fail, and a restart is both of these as well. The
        // gems are the 3 of the fail block.
        int wins, fails, exits, restarts, gems;
    };
    for (const Case& entry : {Case{"fail", 0, 1, 0, 0, 3}, Case{"fail_stuck", 0, 1, 0, 0, 3},
                              Case{"exit", 0, 1, 1, 0, 3}, Case{"restart", 0, 1, 1, 1, 3}}) {
        book(entry.result);
        const game::ProgressLevel& record = running->level();
        EXPECT_EQ(record.win_cnt, entry.wins) << entry.result;
        EXPECT_EQ(record.fail_cnt, entry.fails) << entry.result;
        EXPECT_EQ(record.exit_cnt, entry.exits) << entry.result;
        EXPECT_EQ(record.restart_cnt, entry.restarts) << entry.result;
        EXPECT_EQ(record.result, entry.result);
        EXPECT_EQ(collected(2), entry.gems) << entry.result;
    }
    // None of these results is a win, so the level before stays the last completed one.
    EXPECT_EQ(progress->completed_level(), 4);
}

TEST_F(FinishLevelTest, ATestersSkipCreditsTheLevelAndOpensEveryStoredBox) {
    // Read before the skip. The check below asks for at least 25 more, since the opened boxes may
    // add gold to the reward.
    const int gold = progress->resources().gold();
    finish->finish(running->definition(), running->level(), "win", true, nullptr);
    EXPECT_EQ(progress->completed_level(), 5);
    EXPECT_EQ(running->level().win_cnt, 1);
    // The rewards are credited, not buffered, and the drawn boxes are opened on the spot.
    EXPECT_GE(progress->resources().gold(), gold + 25);
    EXPECT_EQ(collected(3), 0);
    EXPECT_EQ(boxes(), 0);
    EXPECT_TRUE(progress->resources().boxes().empty());
}

}  // namespace
}  // namespace leveltest
