// When the game tells the device that its screen rests: the map with nothing
// over it, or a level waiting for the next chain, where only idle loops move
// and a frame may come less often. A loading screen, a level on its way in, a
// popup, a chain's battle and the way back to the map move on their own and
// must keep every frame.
#include <gtest/gtest.h>

#include "Player.h"
#include "gui/popups/SelectBoostsPopup.h"
#include "gui/screens/LoadingScreen.h"
#include "runtime/FramePace.h"

namespace flows {
namespace {

using support::GameDriver;

bool resting() { return runtime::FramePace::resting(); }

TEST(Resting, OnlyTheMapAndALevelWaitingForAChainRest) {
    GameDriver driver;
    Player player(driver);
    ASSERT_TRUE(driver.waitUntil([&] {
        gui::GUISystem* gui = player.gui();
        return gui != nullptr && gui->loadingScreen() != nullptr && gui->loadingScreen()->active();
    }));
    EXPECT_FALSE(resting()) << "the loading screen";
    ASSERT_TRUE(player.endIntro());
    ASSERT_TRUE(player.playOn(1));
    ASSERT_TRUE(player.waitForMap());
    driver.advance(100);
    EXPECT_TRUE(resting()) << "the map with nothing over it";

    const int next = player.completedLevel() + 1;
    gui::MenuScreen* map = player.map();
    map->signalOnSelectLevel.dispatch(map->currentDisease(), next, false);
    ASSERT_TRUE(driver.waitUntil([&] { return player.boostChoiceShown(); })) << player.describe();
    driver.advance(100);
    EXPECT_FALSE(resting()) << "the boost choice over the map";
    for (const auto& element : player.gui()->elements()) {
        auto* choice = dynamic_cast<gui::SelectBoostsPopup*>(element.get());
        core::Button* play = choice != nullptr && choice->active() ? choice->playButton() : nullptr;
        if (play != nullptr) play->signalOnMouseClick.dispatch(play);
    }
    driver.advance(20);
    EXPECT_FALSE(resting()) << "a level on its way in";
    ASSERT_TRUE(player.waitForLevel(next)) << player.describe();

    // The level's entrance, its guide and its first enemy turn come before
    // the board takes a chain.
    game::Game* level = nullptr;
    int restingFrames = 0;
    ASSERT_TRUE(driver.waitUntil([&] {
        level = player.game()->game();
        if (resting()) {
            ++restingFrames;
            EXPECT_TRUE(level != nullptr && !level->locked()) << "a level rests only while it waits for a chain";
        }
        return level != nullptr && !level->locked() && resting();
    }));

    ASSERT_TRUE(player.drawLongestChain(*level));
    driver.advance(20);
    EXPECT_FALSE(resting()) << "the chain's battle";
    EXPECT_TRUE(driver.waitUntil([&] { return resting(); })) << "the next turn waits for a chain again";

    // The pause popup over the level.
    player.game()->pause();
    driver.advance(100);
    EXPECT_FALSE(resting()) << "paused";
    player.game()->unPause();
}

}  // namespace
}  // namespace flows
