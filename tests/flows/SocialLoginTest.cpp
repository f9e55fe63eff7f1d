// The desktop's social login as a player goes it, in a development build and
// against the fake game server: the map's social button, the login popup, the
// login action with the player's progress, the linked account kept in the
// session files, and the logout that unlinks it again.
#include <gtest/gtest.h>

#include <mutex>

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

namespace {

using Json = nlohmann::json;
using support::FakeServer;
using support::GameDriver;

// The veteran's progress as the server keeps it.
Json serverProgress() {
    return Json{{"result", 1}, {"version", 6}, {"last_level", flows::VETERAN_LEVEL}, {"energy_1", 5}};
}

// The game server as the protocol has it: one numbered reply to each packet,
// and in its output one entry for each action, naming that action beside its
// own fields.
class GameServer {
public:
    static constexpr const char* LINKED_PID = "9001";

    support::Reply answer(const support::RecordedRequest& p_request) {
        const Json packet = Json::parse(p_request.body, nullptr, false);
        if (!packet.is_object()) return support::Reply::error(400);
        Json output = Json::array();
        std::lock_guard lock(m_mutex);
        for (const Json& action : packet.value("actions", Json::array())) {
            m_actions.push_back(action);
            const std::string name = action.value("action", "");
            Json entry{{"action", name}};
            if (name == "app:connect") {
                entry.update({{"token", "session-1"}, {"pid", "77"}, {"load", serverProgress()}});
                entry["load"]["game"] = Json::object();  // no linked account yet
            } else if (name == "game:act_fb_login") {
                entry.update({{"pid_fb", LINKED_PID}, {"rate", 0}, {"reward", 0}, {"load", serverProgress()}});
            } else if (name == "game:act_get_friends") {
                entry["friends"] = Json::array();
            }
            output.push_back(entry);
        }
        return support::Reply::json(
            Json{{"id", packet.value("id", 0)}, {"result", 1}, {"message", ""}, {"output", output}}.dump());
    }
    // The data of every action of that name the server received, oldest first.
    std::vector<Json> received(const std::string& p_action) const {
        std::lock_guard lock(m_mutex);
        std::vector<Json> data;
        for (const Json& action : m_actions) {
            if (action.value("action", "") == p_action) data.push_back(action["data"]);
        }
        return data;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Json> m_actions;
};

std::string sessionFile(GameDriver& p_driver, const std::string& p_key) {
    return p_driver.device().memoryFiles().read("session/" + p_key).value_or("");
}

TEST(SocialLogin, ADevelopmentDesktopSignsInWithItsTestAccountAndOutAgain) {
    FakeServer server;
    GameServer game;
    server.on(FakeServer::GAME_PATH,
              [&game](const support::RecordedRequest& p_request) { return game.answer(p_request); });
    server.on(FakeServer::STATS_PATH, support::Reply::json(R"({"result":1})"));
    server.on(FakeServer::API_PATH, support::Reply::json("{}"));
    GameDriver::Options options;
    options.prepare = flows::veteranSave;
    options.parameters = {{"ENVIRONMENT", "development"},
                          {"SERVER_URL", server.gameUrl()},
                          {"STATS_URL", server.statsUrl()},
                          {"API_URL", server.apiUrl()}};
    GameDriver driver(options);
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(flows::walkHome(driver, 10, 1500)) << driver.main().errorScreen().message();
    EXPECT_EQ(core::Session::PID(), "77");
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
    ASSERT_TRUE(driver.waitUntil([&] { return !game.received("game:act_fb_login").empty() && !popup->active(); }))
        << "status: " << popup->status()->text();

    const Json login = game.received("game:act_fb_login").front();
    EXPECT_EQ(login["pid"], "77");
    EXPECT_EQ(login["fbid"], core::PlatformSettings::TEST_FB_UID);
    EXPECT_EQ(login["token"], core::PlatformSettings::TEST_FB_TOKEN);
    EXPECT_TRUE(login.contains("did"));
    EXPECT_EQ(login["progress"].value("last_level", -1), flows::VETERAN_LEVEL);

    // Linked, and kept so across a restart of the program.
    EXPECT_TRUE(core::FacebookSession::fb_linked());
    EXPECT_FALSE(core::FacebookSession::waitingForConnect);
    EXPECT_EQ(sessionFile(driver, "fb_login"), "1");
    EXPECT_EQ(sessionFile(driver, "fb_uid"), core::PlatformSettings::TEST_FB_UID);
    EXPECT_EQ(sessionFile(driver, "fb_name"), core::PlatformSettings::TEST_FB_NAME);
    EXPECT_EQ(sessionFile(driver, "fb_pid"), GameServer::LINKED_PID);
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
    ASSERT_TRUE(driver.waitUntil([&] { return !game.received("game:act_fb_logout").empty(); }));
    const Json logout = game.received("game:act_fb_logout").front();
    EXPECT_EQ(logout["pid"], "77");
    EXPECT_TRUE(logout.contains("did"));
    EXPECT_FALSE(core::FacebookSession::fb_linked());
    EXPECT_EQ(sessionFile(driver, "fb_login"), "0");
    EXPECT_EQ(core::Session::socialToken(), "");
    EXPECT_TRUE(popup->active()) << "the popup stays open, signed out";
    EXPECT_TRUE(popup->loginButton()->visible());
    EXPECT_FALSE(driver.main().errorScreen().shown()) << driver.main().errorScreen().message();
}

}  // namespace
