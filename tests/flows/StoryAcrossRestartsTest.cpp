// The doctors' story on the map for a returning player, across starts of the
// game: a doctor's story card, and a map dialog that comes once, are told once
// per player whether the game was quit or killed in between, and the day's
// reward opening over the map first does not take them away; the dialogs of
// the levels that bring a new doctor come back at every start at that level,
// and lead to no card the second time.
#include <gtest/gtest.h>

#include <string>

#include "FaultPlay.h"
#include "MapWatch.h"
#include "core/Metadata.h"
#include "support/GameDriver.h"

namespace flows {
namespace {

using support::GameDriver;

struct StoryCase {
    const char* what;
    int completed;
    int dialog;
    int card;
    bool dialogAtEveryStart;
};

class StoryAcrossRestarts : public testing::TestWithParam<StoryCase> {};

TEST_P(StoryAcrossRestarts, IsToldOnceWhetherTheGameWasQuitOrKilled) {
    const StoryCase& given = GetParam();
    GameDriver::Options options;
    options.prepare = [&given](support::VirtualDevice& p_device) { savedAt(p_device, given.completed); };
    GameDriver driver(options);
    ASSERT_TRUE(driver.waitForStartUp());
    // The first start of the day opens with the day's reward over the map; the
    // story waits beneath it and is told once the reward is claimed.
    const Told first = watchTheMap(driver);
    ASSERT_TRUE(first.dailyReward) << "the day's reward opened first";
    EXPECT_EQ(first.cards.count(given.card), 1u) << "card " << given.card << " after the day's reward";
    EXPECT_EQ(first.dialogs.count(given.dialog), 1u) << "dialog " << given.dialog << " after the day's reward";
    ASSERT_EQ(core::Metadata::getText(given.card), 1);

    for (const char* how : {"quit", "killed"}) {
        if (std::string(how) == "quit") {
            driver.relaunch();
        } else {
            driver.kill();
        }
        ASSERT_TRUE(driver.waitForStartUp()) << how;
        const Told again = watchTheMap(driver);
        EXPECT_EQ(again.dialogs.count(given.dialog), given.dialogAtEveryStart ? 1u : 0u)
            << "dialog " << given.dialog << " after the game was " << how;
        EXPECT_TRUE(again.cards.empty()) << "card " << given.card << " again after the game was " << how;
        EXPECT_FALSE(driver.main().errorScreen().shown()) << driver.main().errorScreen().message();
    }
}

INSTANTIATE_TEST_SUITE_P(Map, StoryAcrossRestarts,
                         testing::Values(StoryCase{"Smitty", 9, 18, 4, true}, StoryCase{"Watson", 5, 16, 2, false}),
                         [](const testing::TestParamInfo<StoryCase>& p_info) { return p_info.param.what; });

}  // namespace
}  // namespace flows
