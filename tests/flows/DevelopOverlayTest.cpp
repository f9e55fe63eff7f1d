// The developer overlay in the shipped game, under real taps on the virtual
// device: development builds open it from its toggle and act on its buttons;
// production builds it but cannot open it.
#include <gtest/gtest.h>

#include "core/PlainOverlays.h"
#include "game/GameSystem.h"
#include "gui/develop/DevelopPanels.h"
#include "gui/develop/DevelopScreen.h"
#include "support/GameDriver.h"

namespace {

using support::GameDriver;

gui::DevelopScreen* overlayOf() {
    for (core::iPlainOverlay* overlay : core::PlainOverlays::all()) {
        if (auto* screen = dynamic_cast<gui::DevelopScreen*>(overlay)) return screen;
    }
    return nullptr;
}

GameDriver::Options inEnvironment(const std::string& p_environment) {
    GameDriver::Options options;
    options.parameters["ENVIRONMENT"] = p_environment;
    return options;
}

TEST(DevelopOverlay, DevelopmentOpensItFromTheToggleAndItsButtonsAct) {
    GameDriver driver(inEnvironment("development"));
    ASSERT_TRUE(driver.waitForStartUp());
    gui::DevelopScreen* overlay = overlayOf();
    ASSERT_NE(overlay, nullptr);
    // What the map's first showing does.
    overlay->start();
    ASSERT_TRUE(overlay->toggleVisible());
    const auto [toggleX, toggleY] = overlay->toggleCentre();
    driver.tap(toggleX, toggleY);
    ASSERT_TRUE(overlay->shown());
    EXPECT_EQ(overlay->basicPanel()->value(gui::BasicPanel::VERSION), game::GameSystem::VERSION_TEXT);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("develop-overlay-info_459x814")));

    const auto [levelsX, levelsY] = overlay->buttonCentre(gui::DevelopScreen::LEVELS);
    driver.tap(levelsX, levelsY);
    EXPECT_TRUE(overlay->levelsPanel()->visible());
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("develop-overlay-levels_459x814")));

    driver.tap(toggleX, toggleY);
    EXPECT_FALSE(overlay->shown());
    EXPECT_TRUE(overlay->plusSign());
}

TEST(DevelopOverlay, ProductionCannotOpenIt) {
    GameDriver driver(inEnvironment("production"));
    ASSERT_TRUE(driver.waitForStartUp());
    gui::DevelopScreen* overlay = overlayOf();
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
