// The developer overlay in the shipped game, under real taps on the virtual
// device: development builds open it from its toggle and act on its buttons;
// production builds it but cannot open it.
#include <gtest/gtest.h>

#include "FaultPlay.h"
#include "game/GameSystem.h"
#include "gui/GUISystem.h"
#include "gui/develop/DevelopPanels.h"
#include "gui/develop/DevelopScreen.h"
#include "gui/screens/iLevelScreens.h"
#include "support/ContentLevel.h"
#include "support/GameDriver.h"

namespace {

using support::GameDriver;

GameDriver::Options inEnvironment(const std::string& p_environment) {
    GameDriver::Options options;
    options.parameters["ENVIRONMENT"] = p_environment;
    return options;
}

TEST(DevelopOverlay, DevelopmentOpensItFromTheToggleAndItsButtonsAct) {
    GameDriver driver(inEnvironment("development"));
    ASSERT_TRUE(driver.waitForStartUp());
    gui::DevelopScreen* overlay = flows::developOverlay();
    ASSERT_NE(overlay, nullptr);
    // What the map's first showing does.
    overlay->start();
    ASSERT_TRUE(overlay->toggleVisible());
    // What the overlay takes never reaches the game beneath it.
    int pressesBeneath = 0;
    driver.main().renderer()->s_onMouseDown.add(&driver, [&](int, int) { ++pressesBeneath; });
    const auto [toggleX, toggleY] = overlay->toggleCentre();
    driver.tap(toggleX, toggleY);
    ASSERT_TRUE(overlay->shown());
    EXPECT_EQ(pressesBeneath, 0);
    EXPECT_EQ(overlay->basicPanel()->value(gui::BasicPanel::VERSION), game::GameSystem::VERSION_TEXT);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("develop-overlay-info_459x814")));

    const auto [levelsX, levelsY] = overlay->buttonCentre(gui::DevelopScreen::LEVELS);
    driver.tap(levelsX, levelsY);
    EXPECT_TRUE(overlay->levelsPanel()->visible());
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("develop-overlay-levels_459x814")));

    driver.tap(toggleX, toggleY);
    EXPECT_FALSE(overlay->shown());
    EXPECT_TRUE(overlay->plusSign());
    EXPECT_EQ(pressesBeneath, 0) << "the open overlay covers the stage";
    driver.tap(160, 400);
    EXPECT_EQ(pressesBeneath, 1) << "the closed overlay lets the game have the rest of the stage";
}

// "Start Solver" in the middle of a level puts that level away and plays the
// handed-in one on the level screen, chain by chain; the screen goes with the
// solver's game once the summary is out.
TEST(DevelopOverlay, StartSolverPlaysTheHandedInLevelInPlaceOfTheRunningOne) {
    GameDriver::Options options = inEnvironment("development");
    options.parameters["LEVEL"] = support::packedContentLevel(2);
    ASSERT_FALSE(options.parameters["LEVEL"].empty());
    GameDriver driver(options);
    ASSERT_TRUE(driver.waitForStartUp());
    // A new player's intro ends in the first level.
    const auto system = [&] { return dynamic_cast<game::GameSystem*>(driver.application()->gameSystem()); };
    ASSERT_TRUE(driver.waitUntil([&] { return system() != nullptr && system()->game() != nullptr; }, 60 * 120));
    gui::DevelopScreen* overlay = flows::developOverlay();
    ASSERT_NE(overlay, nullptr);
    overlay->start();
    const auto [toggleX, toggleY] = overlay->toggleCentre();
    driver.tap(toggleX, toggleY);
    const auto [solverX, solverY] = overlay->buttonCentre(gui::DevelopScreen::SOLVER);
    driver.tap(solverX, solverY);
    EXPECT_FALSE(overlay->shown());
    auto* controller = dynamic_cast<gui::GUISystem*>(driver.application()->guiSystem());
    ASSERT_NE(controller, nullptr);
    const auto levelScreen = [&]() -> gui::GuiScreen* { return controller->gameScreen(); };
    ASSERT_TRUE(driver.waitUntil([&] { return levelScreen() != nullptr && levelScreen()->active(); }));

    ASSERT_TRUE(driver.waitUntil([&] { return driver.logged("Koniec hry."); }, 60 * 60 * 10));
    driver.step(60);
    EXPECT_FALSE(levelScreen() != nullptr && levelScreen()->active()) << "the level screen outlives its game";
    for (const std::string& line : driver.log()) {
        EXPECT_FALSE(line.starts_with("[ERROR]") || line.starts_with("[CRITICAL]")) << line;
    }
}

TEST(DevelopOverlay, ProductionCannotOpenIt) {
    GameDriver driver(inEnvironment("production"));
    ASSERT_TRUE(driver.waitForStartUp());
    gui::DevelopScreen* overlay = flows::developOverlay();
    ASSERT_NE(overlay, nullptr) << "built in every environment";
    overlay->start();
    EXPECT_FALSE(overlay->toggleVisible());
    const auto [toggleX, toggleY] = overlay->toggleCentre();
    driver.tap(toggleX, toggleY);
    EXPECT_FALSE(overlay->shown());
    overlay->setBalance(5, "0.50", "");
    EXPECT_EQ(overlay->basicPanel()->value(gui::BasicPanel::GREEN), "");
}

}  // namespace
