// The social login the map offers by itself after level 4 comes where this
// build can log in, and stays shut in the desktop game's production, which
// has no account to log in with; its button shows it on request everywhere.
#include <gtest/gtest.h>

#include <string>

#include "FaultPlay.h"
#include "MapWatch.h"
#include "gui/GUISystem.h"
#include "gui/controller/SocialFlow.h"
#include "gui/popups/facebook_popup/FacebookPopup.h"
#include "gui/screens/MenuScreen.h"
#include "support/GameDriver.h"

namespace flows {
namespace {

using support::GameDriver;

constexpr int LOGIN_OFFER_LEVEL = 4;

struct LoginCase {
    const char* environment;
    bool opensByItself;
};

class AutomaticLogin : public testing::TestWithParam<LoginCase> {};

TEST_P(AutomaticLogin, OpensByItselfOnlyWhereALoginCanBeHad) {
    const LoginCase& given = GetParam();
    GameDriver::Options options;
    options.parameters["ENVIRONMENT"] = given.environment;
    options.prepare = [](support::VirtualDevice& p_device) { savedAt(p_device, LOGIN_OFFER_LEVEL); };
    GameDriver driver(options);
    ASSERT_TRUE(driver.waitForStartUp());
    bool opened = false;
    watchTheMap(driver, [&](gui::GUISystem& p_gui) {
        const gui::FacebookPopup* popup = p_gui.social().facebookPopup();
        opened = opened || (popup != nullptr && popup->active());
    });
    EXPECT_EQ(opened, given.opensByItself) << "the login offer at completed level " << LOGIN_OFFER_LEVEL;
    // The gifts button shows it on request all the same.
    gui::GUISystem* gui = guiOf(driver);
    auto* map = dynamic_cast<gui::MenuScreen*>(gui->menuScreen());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(driver.tapOn(*map->btnGifts()->container()));
    driver.advance(1000);
    const gui::FacebookPopup* popup = gui->social().facebookPopup();
    EXPECT_TRUE(popup != nullptr && popup->active()) << "the gifts button";
    EXPECT_FALSE(driver.main().errorScreen().shown()) << driver.main().errorScreen().message();
}

INSTANTIATE_TEST_SUITE_P(Map, AutomaticLogin,
                         testing::Values(LoginCase{"production", false}, LoginCase{"development", true}),
                         [](const testing::TestParamInfo<LoginCase>& p_info) { return p_info.param.environment; });

}  // namespace
}  // namespace flows
