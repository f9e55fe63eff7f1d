// Starts the real program, as a player or the solver would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/TempFolder.h"
#include "support/VirtualDevice.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr
};

// A run that ends by itself is given plenty of time, since a sanitized build on a
// loaded machine may take seconds to load; one that would play on is ended sooner.
constexpr int ENDS_BY_ITSELF_SECONDS = 120;

// p_environment and p_arguments are trusted test text.
Outcome runProgram(const std::string& p_environment, const std::string& p_arguments,
                   int p_endAfterSeconds = ENDS_BY_ITSELF_SECONDS) {
    const std::string program = support::VirtualDevice::buildFolder() + "/quillomar";
    // The player's own storage folder stays untouched.
    const support::TempFolder storage;
    // The program ends cleanly on SIGTERM; --preserve-status gives its own status.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                storage.path().string() + "' " + p_environment + " timeout --preserve-status -s TERM " +
                                std::to_string(p_endAfterSeconds) + " '" + program + "' " + p_arguments + " 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace

TEST(Program, CommandLineAnswersAndRefuses) {
    const Outcome help = runProgram("", "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("IS_SOLVER"), std::string::npos);
    const Outcome version = runProgram("", "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "quillomar 13.9.5\n");
    const Outcome bad = runProgram("", "LEVEL=1 nonsense");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.output, "quillomar: expected NAME=VALUE, got \"nonsense\" (see --help)\n");
}

TEST(Program, OpensItsWindowOffScreenAndRunsUntilAskedToEnd) {
    const Outcome run = runProgram("SDL_VIDEODRIVER=offscreen", "ENVIRONMENT=development", 3);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(Program, SolverNeedsNoDisplay) {
    // Would fail at once if it tried to open a window on X; without a level it
    // says why and ends.
    const Outcome run = runProgram("SDL_VIDEODRIVER=x11", "IS_SOLVER=1");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("no LEVEL was given"), std::string::npos) << run.output;
}

TEST(Program, WithoutGlItSaysSoAndFails) {
    const Outcome run = runProgram("SDL_VIDEODRIVER=dummy", "");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.output.find("OpenGL ES 2"), std::string::npos) << run.output;
}
