// The desktop's social login as a player goes it, in a development build and
// against the fake game server: the map's social button, the login popup, the
// login action with the player's progress, the linked account kept in the
// session files, and the logout that unlinks it again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FaultPlay.h"
#include "core/Session.h"
#include "core/gui/components/Label.h"
#include "core/login/FacebookSession.h"
#include "core/platform/PlatformSettings.h"
#include "gui/controller/SocialFlow.h"
#include "gui/popups/facebook_popup/FacebookPopup.h"
#include "gui/screens/MenuScreen.h"
#include "support/FakeServer.h"
#include "support/ServerPeer.h"

namespace {

using Json = nlohmann::ordered_json;
using support::FakeServer;
using support::GameDriver;

std::string sessionFile(GameDriver& p_driver, const std::string& p_key) {
    return p_driver.device().memoryFiles().read("session/" + p_key).value_or("");
}

TEST(SocialLogin, ADevelopmentDesktopSignsInWithItsTestAccountAndOutAgain) {
    FakeServer server;
    support::ServerPeer peer;
    peer.attach(server);
    GameDriver::Options options;
    options.prepare = flows::veteranSave;
    options.parameters = {{"ENVIRONMENT", "development"},
                          {"SERVER_URL", server.gameUrl()},
                          {"STATS_URL", server.statsUrl()},
                          {"API_URL", server.apiUrl()}};
    GameDriver driver(options);
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(flows::walkHome(driver, 10, 1500)) << driver.main().errorScreen().message();
    ASSERT_EQ(peer.pids().size(), 1u);
    const int pid = peer.pids().front();
    EXPECT_EQ(core::Session::PID(), std::to_string(pid));
    EXPECT_FALSE(core::FacebookSession::fb_linked());

    // The map's social button leads to the login popup; its login button signs in.
    gui::GUISystem* gui = flows::guiOf(driver);
    auto* map = dynamic_cast<gui::MenuScreen*>(gui->menuScreen());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(driver.tapOn(*map->btnGifts()->container()));
    ASSERT_TRUE(driver.waitUntil(
        [&] { return gui->social().facebookPopup() != nullptr && gui->social().facebookPopup()->active(); }, 120));
    gui::FacebookPopup* popup = gui->social().facebookPopup();
    driver.advance(1000);  // the popup has come in
    ASSERT_TRUE(driver.tapOn(*popup->loginButton()->container()));
    ASSERT_TRUE(driver.waitUntil([&] { return !peer.dataOf("game:act_fb_login").empty() && !popup->active(); }))
        << "status: " << popup->status()->text();

    const Json login = peer.dataOf("game:act_fb_login").front();
    EXPECT_EQ(login["pid"], std::to_string(pid));
    EXPECT_EQ(login["fbid"], core::PlatformSettings::TEST_FB_UID);
    EXPECT_EQ(login["token"], core::PlatformSettings::TEST_FB_TOKEN);
    EXPECT_EQ(login["progress"].value("last_level", -1), flows::VETERAN_LEVEL);
    EXPECT_EQ(peer.account(pid)->socialId, core::PlatformSettings::TEST_FB_UID) << "the server linked the account";

    // Linked, and kept so for the next start of the program.
    EXPECT_TRUE(core::FacebookSession::fb_linked());
    EXPECT_FALSE(core::FacebookSession::waitingForConnect);
    EXPECT_EQ(sessionFile(driver, "fb_login"), "1");
    EXPECT_EQ(sessionFile(driver, "fb_uid"), core::PlatformSettings::TEST_FB_UID);
    EXPECT_EQ(sessionFile(driver, "fb_name"), core::PlatformSettings::TEST_FB_NAME);
    EXPECT_EQ(sessionFile(driver, "fb_pid"), std::to_string(pid));
    // The access token is a secret: the encrypted store keeps it, no plain file.
    EXPECT_EQ(core::Session::socialToken(), core::PlatformSettings::TEST_FB_TOKEN);
    EXPECT_EQ(sessionFile(driver, "fb_token"), "");

    // Opened again, the popup says under which name; its logout unlinks.
    gui->social().showFacebookPopup();
    driver.advance(1000);
    ASSERT_TRUE(popup->active());
    EXPECT_NE(popup->status()->text().find(core::PlatformSettings::TEST_FB_NAME), std::string::npos)
        << popup->status()->text();
    driver.screenshot(GameDriver::screenshotPath("social-signed-in"));
    ASSERT_TRUE(driver.tapOn(*popup->logoutButton()->container()));
    ASSERT_TRUE(driver.waitUntil([&] { return !peer.dataOf("game:act_fb_logout").empty(); }));
    const Json logout = peer.dataOf("game:act_fb_logout").front();
    EXPECT_EQ(logout["pid"], std::to_string(pid));
    EXPECT_FALSE(core::FacebookSession::fb_linked());
    EXPECT_EQ(sessionFile(driver, "fb_login"), "0");
    EXPECT_EQ(core::Session::socialToken(), "");
    EXPECT_TRUE(popup->active()) << "the popup stays open, signed out";
    EXPECT_TRUE(popup->loginButton()->visible());
    EXPECT_FALSE(driver.main().errorScreen().shown()) << driver.main().errorScreen().message();
    driver.advance(2000);  // what the logout sent has been answered
    server.stop();
    peer.expectNoViolations();
}

}  // namespace
