// A new player's first start, by the shipped game on empty storage with no
// server: the preloader, the loading screen with its bar and hint, the intro,
// and the first level asked for when the intro ends.
#include <gtest/gtest.h>

#include "core/SessionData.h"
#include "game/GameLevel.h"
#include "game/GameSystem.h"
#include "gui/GUISystem.h"
#include "gui/IntroScreenMC.h"
#include "gui/screens/LoadingScreen.h"
#include "support/GameDriver.h"

namespace {

using support::GameDriver;

gui::GUISystem* guiOf(GameDriver& p_driver) {
    core::Application* application = p_driver.application();
    return application != nullptr ? dynamic_cast<gui::GUISystem*>(application->guiSystem()) : nullptr;
}

bool warnedAboutContent(const GameDriver& p_driver) {
    for (const std::string& line : p_driver.log()) {
        for (const char* sign : {"chyba textura", "textura nie je loadnuta", "<!main", "??main", "nepodarilo"}) {
            if (line.find(sign) != std::string::npos) {
                ADD_FAILURE() << line;
                return true;
            }
        }
    }
    return false;
}

TEST(FirstRun, TheLoadingScreenAndTheIntroLeadANewPlayerIntoTheFirstLevel) {
    GameDriver driver;
    ASSERT_TRUE(driver.waitUntil([&] {
        gui::GUISystem* gui = guiOf(driver);
        return gui != nullptr && gui->loadingScreen() != nullptr && gui->loadingScreen()->active();
    }));
    gui::LoadingScreen* loading = guiOf(driver)->loadingScreen();
    EXPECT_TRUE(loading->hint()->visible());
    EXPECT_GT(loading->picture()->width(), 0) << "the loading picture came";
    driver.advance(300);
    EXPECT_GT(loading->drawnBar(), 0);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("first-run-loading")));

    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(driver.waitUntil([&] { return driver.application()->intro() != nullptr; }));
    auto* intro = dynamic_cast<gui::IntroScreenMC*>(driver.application()->intro());
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(driver.waitUntil([&] { return intro->playing(); }));
    driver.advance(1000);
    EXPECT_FALSE(guiOf(driver)->loadingScreen()->active()) << "the loading screen has faded out";
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("first-run-intro")));

    // A tap ends the intro; the first level is asked for and handed to the game system.
    driver.tap(160, 300);
    EXPECT_EQ(driver.application()->intro(), nullptr);
    EXPECT_EQ(core::SessionData::read("was_intro"), "1");
    const bool levelStarted = driver.waitUntil([&] {
        auto* game = dynamic_cast<game::GameSystem*>(driver.application()->gameSystem());
        return (game != nullptr && game->currentLevel() != nullptr) || driver.main().errorScreen().shown();
    });
    ASSERT_TRUE(levelStarted);
    EXPECT_FALSE(driver.main().errorScreen().shown()) << driver.main().errorScreen().message();
    EXPECT_EQ(dynamic_cast<game::GameSystem*>(driver.application()->gameSystem())->currentLevel()->id(), 1);
    EXPECT_FALSE(warnedAboutContent(driver));
}

}  // namespace
