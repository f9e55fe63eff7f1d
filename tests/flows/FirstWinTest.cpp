// A new player's first road through the shipped game, offline and from empty
// storage, by taps and drags on the screen: the loading screen, the intro, the
// first level with its guide, won by chains drawn on the board, the map again,
// on to the first level whose won screen offers a box, a box picked; then the
// player quits, starts the game again and finds it all kept.
#include <gtest/gtest.h>

#include "Player.h"
#include "core/SessionData.h"
#include "game/progress/ProgressResources.h"
#include "gui/screens/LoadingScreen.h"
#include "gui/screens/win_screen/WinRewardScreen.h"

namespace flows {
namespace {

using support::GameDriver;

struct Purse {
    int energy = 0, gems = 0, gold = 0;
};

Purse purseOf(Player& p_player) {
    const game::ProgressResources& resources = p_player.progress()->resources();
    return {resources.energy(), resources.gems(), resources.gold()};
}

TEST(FirstWin, ANewPlayerWinsTheFirstLevelsOpensABoxAndFindsItAllAfterStartingAgain) {
    GameDriver driver;
    Player player(driver);
    ASSERT_TRUE(driver.waitUntil([&] {
        gui::GUISystem* gui = player.gui();
        return gui != nullptr && gui->loadingScreen() != nullptr && gui->loadingScreen()->active();
    }));
    ASSERT_TRUE(player.endIntro());
    ASSERT_TRUE(player.waitForLevel(1));
    player.expectWhole("the first level's start");

    ASSERT_TRUE(player.playOn(1));
    ASSERT_FALSE(player.results().empty());
    EXPECT_EQ(player.results().front(), std::make_pair(1, std::string("win")));
    EXPECT_TRUE(player.dialogsSeen().contains(1)) << "the doctor spoke over the first board";
    EXPECT_TRUE(player.stepsSeen().contains(gui::Tutorial::STEP_GRID_HAND_L1S1)) << "the hand showed the first chain";
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("first-win-map")));
    player.expectWhole("the first win");

    ASSERT_TRUE(player.playOn(gui::WinRewardScreen::BOX_FROM_LEVEL));
    EXPECT_EQ(player.boxesOpened(), 1) << "the first level to offer a box";
    player.expectWhole("the first box");
    const Purse purse = purseOf(player);
    const int completed = player.completedLevel();
    driver.advance(1000);  // the last writes reach the store

    driver.relaunch();
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(player.waitForMap());
    EXPECT_EQ(driver.application()->intro(), nullptr) << "the intro plays once";
    EXPECT_EQ(core::SessionData::read("was_intro"), "1");
    EXPECT_EQ(player.completedLevel(), completed);
    const Purse kept = purseOf(player);
    EXPECT_EQ(kept.gems, purse.gems);
    EXPECT_EQ(kept.gold, purse.gold);
    EXPECT_GE(kept.energy, purse.energy) << "energy only grows back while the game is closed";
    ASSERT_TRUE(player.playOn(completed)) << "the map comes back where the road stood";
    ASSERT_TRUE(player.tapLevel(completed + 1));
    EXPECT_TRUE(driver.waitUntil([&] { return player.boostChoiceShown(); })) << "the next level opens from it";
    player.expectWhole("the second start");
}

}  // namespace
}  // namespace flows
