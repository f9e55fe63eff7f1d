// The whole game against a game server that misbehaves: silent, slow, dropping
// the connection or answering garbage, at the start and while the player plays.
// The start-up always ends on the map, and the player's own progress stays.
#include <gtest/gtest.h>

#include "FaultPlay.h"
#include "core/iProgressSystem.h"
#include "support/FakeServer.h"

namespace {

using support::FakeServer;
using support::GameDriver;
using support::Reply;

struct ServerFault {
    const char* name;
    Reply reply;
};

void PrintTo(const ServerFault& p_fault, std::ostream* p_out) { *p_out << p_fault.name; }

std::string connectEntry(const std::string& p_fields) {
    return R"({"id":1,"result":1,"output":[{"action":"app:connect",)" + p_fields + "}]}";
}

// Every answer a broken server or a broken line between can give.
std::vector<ServerFault> faults() {
    return {
        {"Silent", Reply::silence()},
        {"Slow", Reply::slow(std::chrono::milliseconds(2500), connectEntry(R"("token":"t")"))},
        {"DropsTheConnection", Reply::drop()},
        {"ServerError", Reply::error(500)},
        {"Empty", Reply::empty()},
        {"CutShortJson", Reply::malformed()},
        {"Html", Reply::answer(200, "<html><body>502 Bad Gateway</body></html>")},
        {"Bytes", Reply::answer(200, std::string("\x00\xff\xfe{[\x01", 6))},
        {"WrongShape", Reply::json(R"([1,2,3])")},
        {"OutputNoList", Reply::json(R"({"id":1,"result":1,"output":"none"})")},
        {"UnknownResult", Reply::json(R"({"id":1,"result":99,"output":[]})")},
        {"Maintenance", Reply::json(R"({"id":1,"result":5,"message":"back soon"})")},
        {"LoadNoObject", Reply::json(connectEntry(R"("load":"oops","pid":[1]")"))},
        {"LoadRefused", Reply::json(connectEntry(R"("load":{"result":0,"last_level":0})"))},
        {"LoadWithoutProgress", Reply::json(connectEntry(R"("load":{"result":1,"user_type":"user"})"))},
        {"ProgressOfWrongKinds",
         Reply::json(connectEntry(R"("load":{"result":1,"last_level":"lost","resources":"none","heroes":7})"))},
    };
}

class ServerFaultsTest : public ::testing::TestWithParam<ServerFault> {
protected:
    GameDriver& start() {
        server.on(FakeServer::GAME_PATH, GetParam().reply);
        server.on(FakeServer::STATS_PATH, GetParam().reply);
        server.on(FakeServer::API_PATH, GetParam().reply);
        GameDriver::Options options;
        options.graphics = false;
        options.prepare = flows::veteranSave;
        options.parameters = {
            {"SERVER_URL", server.gameUrl()}, {"STATS_URL", server.statsUrl()}, {"API_URL", server.apiUrl()}};
        m_driver = std::make_unique<GameDriver>(options);
        return *m_driver;
    }
    core::iProgressSystem* progress() {
        core::iGameSystem* game = m_driver->application()->gameSystem();
        return game != nullptr ? game->progress() : nullptr;
    }
    void TearDown() override {
        m_driver.reset();
        server.stop();
    }

    FakeServer server;
    std::unique_ptr<GameDriver> m_driver;
};

TEST_P(ServerFaultsTest, TheGameStartsOnTheLocalProgressAndPlaysOn) {
    GameDriver& driver = start();
    ASSERT_TRUE(driver.waitForStartUp(6000)) << "the start-up waited on the server";
    // What opens over a returning player's map (daily reward, offer, news) is closed as a player would.
    ASSERT_TRUE(flows::walkHome(driver, 10, 1500)) << "the map did not come: " << driver.main().errorScreen().message();
    ASSERT_NE(progress(), nullptr);
    EXPECT_EQ(progress()->completed_level(), flows::VETERAN_LEVEL);

    // A minute and a half of play: the regular syncs meet the same server.
    for (int i = 0; i < 6; ++i) {
        driver.advance(15000);
        EXPECT_FALSE(driver.main().errorScreen().shown()) << driver.main().errorScreen().message();
    }
    EXPECT_TRUE(flows::walkHome(driver, 10, 1500));
    EXPECT_EQ(progress()->completed_level(), flows::VETERAN_LEVEL);
    EXPECT_EQ(core::Session::getS("last_level"), std::to_string(flows::VETERAN_LEVEL)) << "the save is intact";
    EXPECT_TRUE(driver.device().uncaughtErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Server, ServerFaultsTest, ::testing::ValuesIn(faults()),
                         [](const auto& p_info) { return std::string(p_info.param.name); });

}  // namespace
