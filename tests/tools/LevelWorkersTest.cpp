/*
 * Runs LevelWorkers on small sets of level ids, with callbacks that stand in for the real play:
 * they write finished lines to the stream they are given, or die part way. A worker can raise
 * SIGKILL without ending the test because it runs as a process of its own. Each run is then judged
 * by its return value, the results gathered and the text of its faults, while the last test hands
 * single lines straight to the parser.
 */
#include "LevelWorkers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using report::LevelResult;
using report::LevelWorkers;

// A level's result that tells its level apart from the others.
LevelResult resultOf(int p_id) {
    LevelResult result;
    result.id = p_id;
    result.seeds = 50;
    result.wins = p_id * 3;
    result.stuck = 1;
    result.hangs = 0;
    result.movesLeftOnWins = 1000L * p_id;
    result.firstWinSeed = 2;
    return result;
}

// The flush hands the line over at once: neither SIGKILL nor _Exit writes out what stdio still
// holds, so without it a level sent before the worker's end could be lost.
void send(int p_id, FILE* p_out) {
    std::fputs(LevelWorkers::line(resultOf(p_id)).c_str(), p_out);
    std::fflush(p_out);
}

std::vector<int> idsOf(const std::vector<LevelResult>& p_results) {
    std::vector<int> ids;
    for (const LevelResult& result : p_results) ids.push_back(result.id);
    return ids;
}

std::string joined(const std::vector<std::string>& p_lines) {
    std::string text;
    for (const std::string& line : p_lines) text += line + "\n";
    return text;
}

TEST(LevelWorkersTest, EveryLevelOfEveryWorkerComesBackInOrder) {
    LevelWorkers workers({1, 2, 3, 4, 5, 9}, 3);
    ASSERT_TRUE(workers.run([](const std::vector<int>& p_ids, FILE* p_out) {
        for (int id : p_ids) send(id, p_out);
    })) << joined(workers.faults());
    EXPECT_EQ(idsOf(workers.results()), (std::vector<int>{1, 2, 3, 4, 5, 9}));
    // Index 4 holds level 5, so 1000 * 5 = 5000; index 5 holds level 9, so 9 * 3 = 27.
    EXPECT_EQ(workers.results()[4].movesLeftOnWins, 5000);
    EXPECT_EQ(workers.results()[5].wins, 27);
}

// The worker that plays 2 and 5 of 1..6 with three workers is killed after its
// first level: the report must name it and the level it never sent.
TEST(LevelWorkersTest, AKilledWorkerAndItsLostLevelsAreNamed) {
    LevelWorkers workers({1, 2, 3, 4, 5, 6}, 3);
    EXPECT_FALSE(workers.run([](const std::vector<int>& p_ids, FILE* p_out) {
        for (int id : p_ids) {
            if (id == 5) std::raise(SIGKILL);
            send(id, p_out);
        }
    }));
    EXPECT_EQ(idsOf(workers.results()), (std::vector<int>{1, 2, 3, 4, 6}));
    const std::string faults = joined(workers.faults());
    // Levels are dealt out in turn: 1 and 4, 2 and 5, 3 and 6.
    EXPECT_NE(faults.find("worker 2 (levels 2, 5) was killed by signal 9"), std::string::npos) << faults;
    // joined ends each fault with a newline, so the match also proves that no other level follows
    // 5.
    EXPECT_NE(faults.find("no result for level 5\n"), std::string::npos) << faults;
    EXPECT_EQ(workers.faults().size(), 2U) << faults;
}

TEST(LevelWorkersTest, AWorkerThatFailsAfterSendingAllItsLevelsStillFailsTheReport) {
    LevelWorkers workers({7, 8}, 2);
    EXPECT_FALSE(workers.run([](const std::vector<int>& p_ids, FILE* p_out) {
        for (int id : p_ids) send(id, p_out);
        if (p_ids.front() == 8) std::_Exit(4);
    }));
    EXPECT_EQ(idsOf(workers.results()), (std::vector<int>{7, 8}));
    ASSERT_EQ(workers.faults().size(), 1U) << joined(workers.faults());
    EXPECT_EQ(workers.faults()[0], "worker 2 (levels 8) ended with status 4");
}

// A line cut short as its worker dies must not pass for a whole one with a
// smaller number in it; neither does a line a worker sends for another's level.
TEST(LevelWorkersTest, CutAndForeignLinesAreNotCounted) {
    LevelWorkers workers({1, 2, 3}, 1);
    EXPECT_FALSE(workers.run([](const std::vector<int>&, FILE* p_out) {
        send(1, p_out);
        send(1, p_out);
        send(4, p_out);
        // All seven numbers are there and agree with resultOf(2); only the missing newline tells
        // that the last one might have gone on, as the 2 of 23 would.
        std::fputs("2 50 6 1 0 2000 2", p_out);
        std::fflush(p_out);
        std::raise(SIGKILL);
    }));
    EXPECT_EQ(idsOf(workers.results()), (std::vector<int>{1}));
    const std::string faults = joined(workers.faults());
    EXPECT_NE(faults.find("no result for levels 2, 3\n"), std::string::npos) << faults;
}

TEST(LevelWorkersTest, LinesReadBackOnlyWhole) {
    const LevelResult back = LevelWorkers::parse("12 50 33 2 1 410 3").value();
    EXPECT_EQ(back.id, 12);
    EXPECT_EQ(back.seeds, 50);
    EXPECT_EQ(back.wins, 33);
    EXPECT_EQ(back.stuck, 2);
    EXPECT_EQ(back.hangs, 1);
    EXPECT_EQ(back.movesLeftOnWins, 410);
    EXPECT_EQ(back.firstWinSeed, 3);
    // Too few numbers, too many, and a word in a number's place are each refused.
    for (const char* line : {"", "12 50 33 2 1 410", "12 50 33 2 1 410 3 7", "12 50 33 two 1 410 3", "level 12"}) {
        EXPECT_FALSE(LevelWorkers::parse(line).has_value()) << '"' << line << '"';
    }
}

}  // namespace
