// The shipped program in solver mode: it plays a handed-in level without a
// window, prints its summaries and ends by itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

#include "core/server/stats/Compress.h"
#include "support/ContentLevel.h"
#include "support/TempFolder.h"
#include "support/VirtualDevice.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr
};

// p_level is packed to Base64 text; the other text is the test's own.
Outcome solve(const std::string& p_levelArgument) {
    const std::string program = support::VirtualDevice::buildFolder() + "/quillomar";
    const support::TempFolder storage;
    // Ended from outside after 20 s at most: a hang shows as a failure.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
        "XDG_DATA_HOME='" +
        storage.path().string() + "' timeout --preserve-status -s TERM 20 '" + program + "' IS_SOLVER=1 SEED=4 " +
        p_levelArgument + " 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(SolverProgram, PlaysAHandedInLevelAndEndsAfterTheSummary) {
    const std::string packed = support::packedContentLevel(2);
    ASSERT_FALSE(packed.empty());
    const Outcome run = solve("LEVEL=" + packed);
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
        const Outcome run = solve("LEVEL=" + c.level);
        EXPECT_EQ(run.status, 2) << run.output;
        const std::size_t at = run.output.find("quillomar: the solver has no level to play: ");
        ASSERT_NE(at, std::string::npos) << run.output;
        const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
}

}  // namespace
