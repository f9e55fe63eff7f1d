// The connect stage over real HTTP against the fake game server: an answer
// loads the server's progress, and silence, a refused connection or an answer
// without the connect's entry never leave the start-up hanging.
#include "AppFakes.h"
#include "core/platform/PlatformSettings.h"
#include "runtime/desktop/Http.h"
#include "support/FakeServer.h"
#include "support/Polling.h"

namespace flows {
namespace {

using support::FakeServer;
using support::Reply;

// Runs the whole application on a virtual device whose HTTP client is real and whose server
// belongs to the fixture. A test scripts the server where it needs an answer, starts the device
// against an address, then runs frames until a named call shows up in the shared call log or a
// time limit passes. What the server received, what the log holds and what the session keeps are
// compared afterwards.
class ConnectFlow : public AppFlow {
protected:
    // Only the game address varies: the API and statistics addresses point at the fixture's server
    // even when a test hands in a dead one. The HTTP client goes in before start(), so the
    // start-up's first request already uses it.
    support::VirtualDevice& startAgainst(const std::string& p_serverUrl) {
        support::VirtualDevice& device = makeDevice(withGraphics(
            {{"SERVER_URL", p_serverUrl}, {"API_URL", server.apiUrl()}, {"STATS_URL", server.statsUrl()}}));
        device.useHttp(std::make_unique<runtime::desktop::Http>());
        start(device);
        return device;
    }
    // Runs one frame per poll and returns false when the limit passes, which the silence test
    // expects. The count covers the whole log, so a call logged before this wait began ends it
    // too.
    bool runUntil(support::VirtualDevice& p_device, const std::string& p_call,
                  std::chrono::milliseconds p_limit = std::chrono::seconds(10)) {
        return support::pollUntil([&] { p_device.runFrames(1, TICK_FRAME_MS); }, [&] { return log.count(p_call) > 0; },
                                  p_limit);
    }

    // The application goes down while the server is still up, and the peer is asked for violations
    // last, after the server has stopped. The silence test stops the server itself, so stop() runs
    // twice there.
    void TearDown() override {
        AppFlow::TearDown();
        server.stop();
        peer.expectNoViolations();
    }

    // Members are destroyed in reverse order, so the peer goes before the server it was attached
    // to.
    FakeServer server;
    support::ServerPeer peer;
};

TEST_F(ConnectFlow, AnAnswerLoadsTheServersProgressAndFinishesTheStartUp) {
    // The server keeps a player new to it on the progress his game brought.
    peer.attach(server);
    support::VirtualDevice& device = startAgainst(server.gameUrl());
    // The sequence check below needs the whole start-up in the log, so game.onAppInitialized must
    // have been logged by the time this wait ends.
    ASSERT_TRUE(runUntil(device, "gui.onGetFriends"));

    const auto connects = server.requests(FakeServer::GAME_PATH);
    ASSERT_FALSE(connects.empty());
    // The connect has to be the first request on the game path and the first action in its packet.
    const Json packet = Json::parse(connects.front().body);
    const Json& data = packet["actions"][0]["data"];
    EXPECT_EQ(data["with_load"], 1);
    EXPECT_EQ(data["first_time"], 1);  // the store was new
    EXPECT_EQ(data["capabilities"]["exact_platform"], "desktop");
    // The same 5 must come back in the loaded progress below, which proves the round trip.
    EXPECT_EQ(data["progress"]["energy_1"], 5);

    ASSERT_EQ(peer.pids().size(), 1u);
    const auto account = peer.account(peer.pids().front());
    EXPECT_EQ(core::Session::PID(), std::to_string(account->pid));
    EXPECT_EQ(core::Session::token(), account->token);
    // The import object is `load` itself.
    EXPECT_EQ(game->fakeProgress().loaded["energy_1"], 5);
    EXPECT_EQ(game->fakeProgress().loaded["last_level"], 0);
    EXPECT_EQ(game->fakeProgress().loaded["result"], 1);
    // The log is filtered down to these six names with order and repeats kept, so a missing,
    // doubled or swapped call fails while other calls in between are ignored.
    const std::vector<std::string> expected = {"game.onConnect",           "progress.loadProgress",
                                               "game.onLoadProgress",      "progress.loadSettings",
                                               "progress.onServerConnect", "game.onAppInitialized"};
    std::vector<std::string> seen;
    for (const auto& call : log.calls) {
        if (std::find(expected.begin(), expected.end(), call) != expected.end()) seen.push_back(call);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(log.count("game.onConnectionLost"), 0);
    EXPECT_TRUE(main->application()->initialized());
}

TEST_F(ConnectFlow, AnAnswerWithoutTheConnectsEntryPlaysOnTheLocalProgress) {
    // An empty object is still valid JSON, so the test reaches the missing entry rather than a
    // parse error.
    server.on(FakeServer::GAME_PATH, Reply::json("{}"));
    support::VirtualDevice& device = startAgainst(server.gameUrl());
    ASSERT_TRUE(runUntil(device, "game.onAppInitialized"));
    EXPECT_EQ(log.count("progress.loadProgress"), 0);
    EXPECT_GE(log.count("game.onConnectionLost"), 1);
    EXPECT_GE(log.index("progress.loadFromLocalStore"), 0);
}

TEST_F(ConnectFlow, ARefusedConnectionFinishesTheStartUpAtOnce) {
    // Nothing listens on port 1.
    support::VirtualDevice& device = startAgainst("http://127.0.0.1:1/server.php");
    // Half the default limit, because a refusal comes back as an error without any waiting for an
    // answer.
    ASSERT_TRUE(runUntil(device, "game.onAppInitialized", std::chrono::seconds(5)));
    EXPECT_EQ(log.count("progress.loadProgress"), 0);
    EXPECT_GE(log.count("game.onConnectionLost"), 1);
}

TEST_F(ConnectFlow, SilenceKeepsTheLoadingScreenConnectingAndNothingElse) {
    server.on(FakeServer::GAME_PATH, Reply::silence());
    support::VirtualDevice& device = startAgainst(server.gameUrl());
    // Waiting for the connect to begin first makes the 1.5 seconds below count against the
    // unanswered request, not against the earlier start-up.
    ASSERT_TRUE(runUntil(device, "gui.onStartConnecting"));
    EXPECT_FALSE(runUntil(device, "game.onAppInitialized", std::chrono::milliseconds(1500)));
    EXPECT_EQ(log.count("progress.loadProgress"), 0);
    EXPECT_FALSE(main->errorScreen().shown());
    server.stop();
}

TEST_F(ConnectFlow, TheResetReachesTheServerThoughItsClientIsGoneByThen) {
    peer.attach(server);
    support::VirtualDevice& device = startAgainst(server.gameUrl());
    ASSERT_TRUE(runUntil(device, "gui.onGetFriends"));
    gui->signalOnReset().dispatch();
    // One frame is enough to destroy the game, so the request has to arrive after that.
    device.runFrames(1, TICK_FRAME_MS);
    EXPECT_EQ(log.count("game.destroy"), 1);
    const bool arrived = support::pollUntil([&] { device.runFrames(1, TICK_FRAME_MS); },
                                            [&] {
                                                for (const auto& request : server.requests(FakeServer::GAME_PATH)) {
                                                    if (request.body.find("game:act_reset") != std::string::npos)
                                                        return true;
                                                }
                                                return false;
                                            });
    EXPECT_TRUE(arrived);
}

TEST_F(ConnectFlow, AProductionDesktopSignsInOnlyWithTheAccountItsSettingsName) {
    peer.attach(server);
    support::VirtualDevice& device = startAgainst(server.gameUrl());
    ASSERT_TRUE(runUntil(device, "gui.onGetFriends"));
    // Counts requests, not mentions: each comparison adds 0 or 1, however often the name stands in
    // one body.
    auto loginsSent = [&] {
        int n = 0;
        for (const auto& request : server.requests(FakeServer::GAME_PATH)) {
            n += request.body.find("game:act_fb_login") != std::string::npos;
        }
        return n;
    };
    gui->signalOnFBLogin().dispatch();
    device.runFrames(5, TICK_FRAME_MS);
    EXPECT_EQ(loginsSent(), 0);
    // Nothing will answer, so the waiting interface is told at once.
    EXPECT_EQ(log.count("game.onFBCanceled"), 1);

    // Production signs in only with an account its settings name.
    core::PlatformSettings::set("DESKTOP_FB_UID", "5550001");
    core::PlatformSettings::set("DESKTOP_FB_NAME", "Dev");
    core::PlatformSettings::set("DESKTOP_FB_TOKEN", "dev-token");
    gui->signalOnFBLogin().dispatch();
    const bool sent = support::pollUntil([&] { device.runFrames(1, TICK_FRAME_MS); }, [&] { return loginsSent() > 0; });
    // The settings are static and outlive the test, so they are blanked before ASSERT_TRUE can
    // leave the function. Otherwise a failure here would hand the account to later tests.
    for (const char* name : {"DESKTOP_FB_UID", "DESKTOP_FB_NAME", "DESKTOP_FB_TOKEN"})
        core::PlatformSettings::set(name, "");
    ASSERT_TRUE(sent);
    // The connect is in this list too and is skipped; the assertion above guarantees that at least
    // one login is left to check.
    for (const auto& request : server.requests(FakeServer::GAME_PATH)) {
        if (request.body.find("game:act_fb_login") == std::string::npos) continue;
        const Json data = Json::parse(request.body)["actions"][0]["data"];
        EXPECT_EQ(data["fbid"], "5550001");
        EXPECT_EQ(data["pid"], core::Session::PID());
        EXPECT_EQ(data["progress"]["energy_1"], 5);
    }
    EXPECT_TRUE(core::FacebookSession::fb_linked());

    // Logging out unlinks the account and forgets the access token.
    gui->signalOnFBLogout().dispatch();
    EXPECT_FALSE(core::FacebookSession::fb_linked());
    EXPECT_EQ(core::FacebookSession::fb_token(), "");
    EXPECT_EQ(core::Session::socialToken(), "");
}

}  // namespace
}  // namespace flows
