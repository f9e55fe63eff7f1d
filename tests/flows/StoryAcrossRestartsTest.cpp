// The doctors' story on the map for a returning player, across starts of the
// game: a doctor's story card, and a map dialog that comes once, are told once
// per player whether the game was quit or killed in between; the dialogs of
// the levels that bring a new doctor come back at every start at that level,
// and lead to no card the second time.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FaultPlay.h"
#include "core/Metadata.h"
#include "gui/GUISystem.h"
#include "gui/popups/EventPopup.h"
#include "gui/screens/DailyScreen.h"
#include "gui/screens/MenuScreen.h"
#include "gui/tutorial/Tutorial.h"
#include "support/GameDriver.h"

namespace flows {
namespace {

using support::GameDriver;

// What one start of the game told on the map before it stood still.
struct Told {
    std::set<int> dialogs;
    std::set<int> cards;
};

// A player who read up to here: the map is where the test begins.
void savedAt(support::VirtualDevice& p_device, int p_completed) {
    p_device.memoryFiles().write("session/store_initialized", "2");
    p_device.memoryFiles().write("session/was_intro", "1");
    support::MemorySecureStore& store = p_device.memoryStore();
    store.setItem("version", storeItem("6"));
    store.setItem("last_level", storeItem(std::to_string(p_completed)));
    store.setItem("energy_1", storeItem("5"));
    store.commit();
}

// Reads what the map tells, a page at a time as a player taps through it,
// until nothing more has come for a while.
Told watchTheMap(GameDriver& p_driver) {
    constexpr int READING_FRAMES = 90;
    constexpr int QUIET_FRAMES = 5 * 60;
    constexpr int PATIENCE_FRAMES = 120 * 60;
    Told told;
    int quiet = 0;
    int reading = 0;
    for (int frame = 0; frame < PATIENCE_FRAMES && quiet < QUIET_FRAMES; ++frame) {
        p_driver.step();
        gui::GUISystem* gui = guiOf(p_driver);
        gui::Tutorial* tutorial = guideOf(p_driver);
        auto* map = gui != nullptr ? dynamic_cast<gui::MenuScreen*>(gui->menuScreen()) : nullptr;
        if (map == nullptr || tutorial == nullptr || !map->roomBuilt()) continue;
        ++quiet;
        // The day's reward of a returning player is claimed first.
        for (const auto& element : gui->elements()) {
            auto* daily = dynamic_cast<gui::DailyScreen*>(element.get());
            if (daily == nullptr || !daily->active()) continue;
            quiet = 0;
            if (++reading % READING_FRAMES == 0) walkHome(p_driver, 1, 1000);
        }
        if (tutorial->menuDialog() != nullptr) {
            told.dialogs.insert(tutorial->dialog());
            quiet = 0;
            if (++reading % READING_FRAMES == 0) p_driver.tapOn(*tutorial->darkLayer());
        } else if (gui::EventPopup* card = map->storyCard()) {
            told.cards.insert(card->id());
            quiet = 0;
            if (!card->locked() && ++reading % READING_FRAMES == 0) p_driver.tapOn(*card->doneButton()->container());
        }
    }
    EXPECT_EQ(quiet, QUIET_FRAMES) << "the map never stood still";
    return told;
}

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
