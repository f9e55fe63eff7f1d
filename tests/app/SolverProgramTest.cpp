// The shipped program in solver mode: it plays a handed-in level without a
// window, prints its summaries and ends by itself.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/server/stats/Compress.h"
#include "support/ContentLevel.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using support::ProgramOutcome;

// p_arguments are the program's NAME=VALUE arguments besides IS_SOLVER. The
// solver needs no display: one that tried to open a window on X would fail at
// once. Ended from outside after 20 s at most.
ProgramOutcome solve(const std::string& p_arguments) {
    return support::runProgram("SDL_VIDEODRIVER=x11", "IS_SOLVER=1 " + p_arguments, 20);
}

// What a run prints but for the wall clock: the statistics' time and token,
// and the transfer library's own timing of a refused connection.
std::string withoutWallClock(const std::string& p_output) {
    static const std::regex wallClock(
        R"re(("base_client_time":)[0-9]+|("dwh_token":")[0-9a-f]*|(after )[0-9]+( ms))re");
    return std::regex_replace(p_output, wallClock, "$1$2$3_$4");
}

const std::string& levelSixteen() {
    static const std::string arguments = "SEED=1 HERO_ID=1 HERO_LEVEL=1 LEVEL=" + support::packedContentLevel(16);
    return arguments;
}

TEST(SolverProgram, PlaysAHandedInLevelAndEndsAfterTheSummary) {
    const std::string packed = support::packedContentLevel(2);
    ASSERT_FALSE(packed.empty());
    const ProgramOutcome run = solve("SEED=4 LEVEL=" + packed);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("---------------- new game --------------"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Game solved in "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Koniec hry."), std::string::npos) << run.output;
    // Played without a window, nothing asks for a picture or clip page, so the
    // log holds no error at all.
    std::string errors;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[ERROR]") != std::string::npos) errors += line + "\n";
    }
    EXPECT_EQ(errors, "");
}

// The game steps on a fixed tick, so the machine's pace changes nothing: runs
// side by side, each slowed by the others at other moments, print the same.
TEST(SolverProgram, TheSameParametersPrintTheSameLinesEveryTime) {
    ASSERT_FALSE(support::packedContentLevel(16).empty());
    std::vector<ProgramOutcome> runs(3);
    std::vector<std::thread> threads;
    for (ProgramOutcome& run : runs) threads.emplace_back([&run] { run = solve(levelSixteen()); });
    for (std::thread& thread : threads) thread.join();
    ASSERT_EQ(runs[0].status, 0) << runs[0].output;
    ASSERT_NE(runs[0].output.find("Koniec hry."), std::string::npos) << runs[0].output;
    // The moves were timed on the game's clock, not the machine's.
    EXPECT_NE(runs[0].output.find("tah spraveny za 0s"), std::string::npos) << runs[0].output;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].status, 0);
        EXPECT_EQ(withoutWallClock(runs[i].output), withoutWallClock(runs[0].output)) << "run " << i;
    }
}

// The environment changes where the definition files come from and what the
// addresses ask for, not the game drawn from the seed, nor any line printed.
TEST(SolverProgram, DevelopmentAndProductionPlayTheSameGame) {
    const ProgramOutcome development = solve("ENVIRONMENT=development " + levelSixteen());
    const ProgramOutcome production = solve("ENVIRONMENT=production " + levelSixteen());
    ASSERT_EQ(development.status, 0) << development.output;
    ASSERT_EQ(production.status, 0) << production.output;
    ASSERT_NE(production.output.find("Koniec hry."), std::string::npos) << production.output;
    EXPECT_EQ(withoutWallClock(development.output), withoutWallClock(production.output));
}

// A shipped level with one value replaced.
std::string packedLevelWith(const std::string& p_from, const std::string& p_to) {
    std::string text = core::Compress::uncompressString(support::packedContentLevel(2));
    const std::size_t at = text.find(p_from);
    if (at == std::string::npos) return "";
    return core::Compress::compressString(text.replace(at, p_from.size(), p_to));
}

TEST(SolverProgram, ABadLevelIsRefusedWithItsReasonOnOneLine) {
    struct Case {
        std::string level;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"not-a-level", "LEVEL does not unpack"},
        {core::Compress::compressString("<level id=\"1\"/>"), "does not hold a valid level"},
        // Moves past what the moves button shows, health past what chains deal: it would never end.
        {packedLevelWith("<moves>22</moves>", "<moves>2147483647</moves>"), "moves 2147483647 lie outside 1 to 999"},
        {packedLevelWith("health=\"90\"", "health=\"1e308\""), "health of 1e308 lies outside"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.level.empty());
        const ProgramOutcome run = solve("LEVEL=" + c.level);
        EXPECT_EQ(run.status, 2) << run.output;
        const std::size_t at = run.output.find("quillomar: the solver has no level to play: ");
        ASSERT_NE(at, std::string::npos) << run.output;
        const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
}

// Game data that cannot be read stops the run: with no window to show the
// error on, it ends by itself, failed, and says why.
TEST(SolverProgram, GameDataThatCannotBeReadEndsTheRunFailed) {
    const support::TempFolder nothing;
    const ProgramOutcome run = solve("DEFINITIONS_URL=file:" + nothing.path().string() + " " + levelSixteen());
    EXPECT_EQ(run.status, 4) << run.output;
    const std::size_t at = run.output.find("quillomar: the solver cannot play on: ");
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("IO_ERROR", at), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("---------------- new game --------------"), std::string::npos) << run.output;
}

}  // namespace
