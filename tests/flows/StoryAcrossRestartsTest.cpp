// The doctors' story on the map for a returning player, across starts of the
// game: a doctor's story card, and a map dialog that comes once, are told once
// per player whether the game was quit or killed in between; the dialogs of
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
    // The first start of the day is the day's reward's; the story may wait.
    const Told daily = watchTheMap(driver);
    driver.relaunch();
    ASSERT_TRUE(driver.waitForStartUp());
    const Told first = watchTheMap(driver);
    const std::size_t cardsBefore = daily.cards.count(given.card) + first.cards.count(given.card);
    EXPECT_EQ(cardsBefore, 1u) << "card " << given.card << " by the second start";
    EXPECT_EQ(daily.dialogs.count(given.dialog) + first.dialogs.count(given.dialog), 1u)
        << "dialog " << given.dialog << " by the second start";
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

INSTANTIATE_TEST_SUITE_P(Map, StoryAcrossRestarts, testing::Values(StoryCase{"Smitty", 9, 18, 4, true}),
                         [](const testing::TestParamInfo<StoryCase>& p_info) { return p_info.param.what; });

}  // namespace
}  // namespace flows
