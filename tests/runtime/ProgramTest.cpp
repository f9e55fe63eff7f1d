// Starts the real program, as a player or the solver would.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

using support::ProgramOutcome;
using support::runProgram;

TEST(Program, CommandLineAnswersAndRefuses) {
    const ProgramOutcome help = runProgram("", "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("IS_SOLVER"), std::string::npos);
    const ProgramOutcome version = runProgram("", "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "quillomar 13.9.5\n");
    const ProgramOutcome bad = runProgram("", "LEVEL=1 nonsense");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.output, "quillomar: expected NAME=VALUE, got \"nonsense\" (see --help)\n");
}

TEST(Program, OpensItsWindowOffScreenAndRunsUntilAskedToEnd) {
    const ProgramOutcome run = runProgram("SDL_VIDEODRIVER=offscreen", "ENVIRONMENT=development", 3);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(Program, SolverNeedsNoDisplay) {
    // Would fail at once if it tried to open a window on X; without a level it
    // says why and ends.
    const ProgramOutcome run = runProgram("SDL_VIDEODRIVER=x11", "IS_SOLVER=1");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("no LEVEL was given"), std::string::npos) << run.output;
}

TEST(Program, WithoutGlItSaysSoAndFails) {
    const ProgramOutcome run = runProgram("SDL_VIDEODRIVER=dummy", "");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.output.find("OpenGL ES 2"), std::string::npos) << run.output;
}
