/*
 * Runs the game's network client against a fake HTTP server with a clock the tests move by hand.
 * Actions go into a queue, a tick turns the queue into one numbered packet, and the entries of the
 * reply are handed to the signal of the action they name. One packet can be in flight at a time,
 * so most tests first bring the client to a known state with connect() or reset_last_packet(),
 * then queue a reply, add an action and tick. Connection changes and errors are collected as
 * strings in the fixture, which makes their order part of what is checked.
 */
#include "core/server/NetworkSystem.h"

#include "core/OutsideText.h"
#include "core/Version.h"
#include "core/server/ServerFixture.h"

namespace {

using base::json::Json;
using core::NetworkSystem;
using support::FakeServer;
using support::Reply;

const std::string GAME = FakeServer::GAME_PATH;

// p_output is pasted in as it stands, so it has to be valid JSON already.
std::string okReply(int p_id, const std::string& p_output = "[]") {
    return R"({"id":)" + std::to_string(p_id) + R"(,"result":1,"output":)" + p_output + "}";
}

const std::string CONNECTED = okReply(1, R"([{"action":"app:connect"}])");

class NetworkSystemTest : public coretest::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // These values are static and shared with other tests, so they are set afresh before the
        // client is made.
        core::Session::setPlatform("device");
        core::Session::setPID("77");
        core::Session::setToken("secret-session-token");
        net = base::makeOwned<NetworkSystem>(nullptr, device.http(), device.clock());
        net->init(server.gameUrl(), core::BUILD_VERSION);
        net->signalOnError.add(this, [this](const std::string& p_message) { errors.push_back(p_message); });
        // The exclamation mark stands for a real change of state. \"lost\" without it means that
        // the connection was already counted as lost.
        net->signalConnectionLost.add(this, [this](bool p_changed) { states.push_back(p_changed ? "lost!" : "lost"); });
        net->signalOnConnection.add(this, [this](bool p_changed) { states.push_back(p_changed ? "up!" : "up"); });
    }
    void TearDown() override {
        // The client works with the device's HTTP and clock, so it goes before the base fixture
        // takes those down.
        net = nullptr;
        ServerFixture::TearDown();
    }

    void tick(int p_ms = 17) {
        // The clock moves first, so that the client sees the new time while it handles the tick.
        device.advance(p_ms);
        net->onTick(p_ms);
    }
    // Runs the regular send step.
    void tickRefresh() { tick(NetworkSystem::REFRESH_TIME); }
    // Listens to a reply signal, keeping every entry it delivers.
    void listen(NetworkSystem::ReplySignal& p_signal, std::vector<Json>& p_into) {
        // The listener writes through a reference, so the vector has to live until the signal has
        // dropped the listener.
        p_signal.add(this, [&p_into](const Json& p_entry) { p_into.push_back(p_entry); });
    }
    // Sends the connect and waits until its answer is handled. A connect waits
    // for the regular step, but the first one goes out at the first tick.
    void connect(const std::string& p_reply = CONNECTED) {
        // Queued before the action is sent, so the server has its answer ready when the post
        // arrives.
        server.queue(GAME, Reply::json(p_reply));
        net->addAction(NetworkSystem::ACTION_CONNECT, Json::object());
        tickRefresh();
        // A failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_TRUE(waitFor([this] { return !net->lastPacket(); }));
    }
    std::vector<std::string> actionsOf(std::size_t p_post) {
        // p_post counts the posts to the game path from 0, which is not the packet's id: ids can
        // repeat after a failure.
        const Json packet = body(GAME, p_post);
        std::vector<std::string> names;
        for (const Json& a : packet["actions"]) names.push_back(a["action"]);
        return names;
    }

    base::Owned<NetworkSystem> net;
    std::vector<std::string> errors;
    std::vector<std::string> states;
};

TEST_F(NetworkSystemTest, ConnectGoesOutAtOnceAsPacketOneAndItsAnswerReachesTheCaller) {
    device.setEpoch(1'750'000'000);
    std::vector<Json> answers;
    Json data = {{"pid", "77"}};
    listen(net->addAction(NetworkSystem::ACTION_CONNECT, data), answers);
    server.queue(GAME, Reply::json(R"({"id":1,"result":1,"refresh":{"server_time":1800000000},)"
                                   R"("output":[{"action":"app:connect","token":"new"},{"action":"other"}]})"));
    // An ordinary tick of 17 ms, far short of the regular step: the first connect does not wait.
    tick();
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));

    const auto request = server.requests(GAME).at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "text/xml; charset=utf-8");
    const Json packet = body(GAME, 0);
    EXPECT_EQ(packet["id"], 1);
    EXPECT_EQ(packet["token"], "secret-session-token");
    EXPECT_EQ(packet["version"], "13.9.5.5029");
    EXPECT_EQ(packet["pid"], "77");
    EXPECT_EQ(packet["platform"], "device");
    EXPECT_TRUE(packet["did"].is_null());
    EXPECT_EQ(packet["log"], "");
    ASSERT_EQ(packet["actions"].size(), 1u);
    EXPECT_EQ(packet["actions"][0]["action"], "app:connect");
    EXPECT_EQ(packet["actions"][0]["data"], data);
    EXPECT_EQ(packet["actions"][0]["time"], 1'750'000'000);

    // The entry named \"other\" has no listener and is passed over without an error.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["token"], "new");
    EXPECT_FALSE(net->lastPacket());
    // No exclamation mark: a new client already counts as connected, so its first answer changes
    // nothing.
    EXPECT_EQ(states, (std::vector<std::string>{"up"}));
    EXPECT_TRUE(errors.empty());

    // The server clock restarts at the reply's time and counts whole seconds on ticks.
    EXPECT_EQ(NetworkSystem::server_time_fake(), 1'800'000'000);
    // 2500 ms are two whole seconds; the half second left over does not show yet.
    tick(2500);
    EXPECT_EQ(NetworkSystem::server_time_fake(), 1'800'000'002);
}

TEST_F(NetworkSystemTest, ClockStartsFromTheDeviceAndOutlivesTheClient) {
    // init() reads the clock again and drops the fraction, so .9 does not round up.
    device.setEpoch(1'700'000'123.9);
    net->init(server.gameUrl(), core::BUILD_VERSION);
    EXPECT_EQ(NetworkSystem::server_time_fake(), 1'700'000'123);
    // One millisecond short of two seconds counts as one.
    tick(1999);
    EXPECT_EQ(NetworkSystem::server_time_fake(), 1'700'000'124);
    // The time is static and can still be read when there is no client.
    net = nullptr;
    EXPECT_EQ(NetworkSystem::server_time_fake(), 1'700'000'124);
}

TEST_F(NetworkSystemTest, ActionsWaitForTheRegularSendOrGoSoonOrAtOnce) {
    // Answers with the id found in the request, so replies fit however many packets the test
    // sends.
    server.on(GAME, [](const support::RecordedRequest& p_r) {
        return Reply::json(okReply(base::json::parse(p_r.body)->value("id", 0)));
    });
    connect();

    // Without send-soon: only the 30 s step takes it.
    net->addAction("game:quiet", Json::object(), false);
    // The regular step is counted from the one that sent the connect. 100 ms before it is due,
    // nothing may have been posted.
    tick(NetworkSystem::REFRESH_TIME - 100);
    settle();
    EXPECT_EQ(posts(GAME), 1u);
    tick(100);
    ASSERT_TRUE(waitForPosts(GAME, 2));
    EXPECT_EQ(body(GAME, 1)["id"], 2);
    ASSERT_TRUE(waitFor([this] { return !net->lastPacket(); }));

    // Send-soon: the next tick with nothing in flight. Two requests, one packet.
    net->addAction("game:a");
    net->addAction("game:b");
    tick();
    ASSERT_TRUE(waitForPosts(GAME, 3));
    EXPECT_EQ(actionsOf(2), (std::vector<std::string>{"game:a", "game:b"}));
    EXPECT_EQ(body(GAME, 2)["id"], 3);

    // One packet in flight: a send-soon action waits for the answer.
    ASSERT_TRUE(waitFor([this] { return !net->lastPacket(); }));
    // From here the server does not answer, so packet 4 stays in flight.
    server.on(GAME, Reply::silence());
    net->addAction("game:c");
    tick();
    ASSERT_TRUE(waitForPosts(GAME, 4));
    net->addAction("game:d");
    tick();
    tick();
    // Gives a post that must not come the time to arrive; without the wait the count below would
    // prove little.
    settle();
    EXPECT_EQ(posts(GAME), 4u);
    EXPECT_EQ(net->queued(), 1u);

    // Forced: posted inside the call, once nothing is in flight.
    net->reset_last_packet();
    net->addAction("game:act_reset", Json::object(), true, true);
    // There was no tick since the call, so the post must come from addAction() itself. game:d was
    // waiting in the queue but is not in this packet, and the numbering starts at 1 again.
    ASSERT_TRUE(waitForPosts(GAME, 5));
    EXPECT_EQ(actionsOf(4), (std::vector<std::string>{"game:act_reset"}));
    EXPECT_EQ(body(GAME, 4)["id"], 1);
}

TEST_F(NetworkSystemTest, QueueKeepsOneConnectOneSpinAndTheLatestSync) {
    std::vector<Json> spins;
    NetworkSystem::ReplySignal& first = net->addAction("game:act_wheel_spin");
    EXPECT_EQ(&net->addAction("game:act_wheel_spin"), &first);
    // advance() moves the clock without ticking the client, so nothing is sent and the queue can
    // be looked at.
    device.advance(5000);
    net->sync(Json{{"v", 1}});
    device.advance(5000);
    net->sync(Json{{"v", 2}});
    // One spin and one sync, although each was asked for twice.
    EXPECT_EQ(net->queued(), 2u);

    // A connect empties the queue and refuses everything until it has gone.
    net->addAction("game:x");
    NetworkSystem::ReplySignal& connect = net->addAction(NetworkSystem::ACTION_CONNECT);
    EXPECT_EQ(net->queued(), 1u);
    EXPECT_EQ(&net->addAction(NetworkSystem::ACTION_CONNECT), &connect);
    // The action is not queued, yet the caller still gets a signal it can listen to.
    NetworkSystem::ReplySignal& refused = net->addAction("game:act_get_friends");
    EXPECT_EQ(net->queued(), 1u);
    listen(refused, spins);  // still answered by the next entry of its name

    server.queue(GAME, Reply::json(okReply(1, R"([{"action":"app:connect"},{"action":"game:act_get_friends"}])")));
    tick();
    ASSERT_TRUE(waitFor([&] { return !spins.empty(); }));
    EXPECT_EQ(body(GAME, 0)["id"], 1);

    // The replaced sync carries the second progress and the second call's time.
    const std::int64_t before = core::Now::timestamp();
    net->sync(Json{{"v", 1}});
    device.advance(3000);
    net->sync(Json{{"v", 2}});
    EXPECT_EQ(net->queued(), 1u);
    server.queue(GAME, Reply::json(okReply(2)));
    tickRefresh();
    ASSERT_TRUE(waitForPosts(GAME, 2));
    const Json sync = body(GAME, 1)["actions"][0];
    EXPECT_EQ(sync["data"]["progress"]["v"], 2);
    // The packet left a whole regular step after the second sync, yet the time is 3 s after the
    // first. An action is stamped when it is added, not when it is sent.
    EXPECT_EQ(sync["time"], before + 3);
}

TEST_F(NetworkSystemTest, ReplySignalsLoseEveryListenerAfterEachDelivery) {
    std::vector<Json> got;
    NetworkSystem::ReplySignal& friends = net->addAction("game:act_get_friends");
    // Two callers before the answer both get the first entry; a listener added
    // during the delivery is dropped with the rest.
    friends.add(this, [&](const Json& p_e) {
        got.push_back(p_e);
        // Registers under another receiver, &got, while the signal is being delivered. If it
        // survived, it would catch the entry with n = 2 and make a third element.
        net->addAction("game:act_get_friends").add(&got, [&](const Json& p_again) { got.push_back(p_again); });
    });
    listen(net->addAction("game:act_get_friends"), got);
    server.queue(GAME, Reply::json(okReply(1, R"([{"action":"game:act_get_friends","n":1},)"
                                              R"({"action":"game:act_get_friends","n":2}])")));
    tickRefresh();
    ASSERT_TRUE(waitFor([&] { return got.size() >= 2; }));
    // The wait above ends at two elements; this one leaves time for a third that must not come.
    settle();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]["n"], 1);
    EXPECT_EQ(got[1]["n"], 1);
    EXPECT_EQ(friends.numListeners(), 0u);
}

TEST_F(NetworkSystemTest, ListenerThatDestroysTheClientEndsTheDeliveryCleanly) {
    int calls = 0;
    net->addAction("game:a").add(this, [&](const Json&) {
        ++calls;
        // Destroys the client while it is still delivering the reply, so the delivery must not
        // touch its own members after the listener returns.
        net = nullptr;
    });
    net->addAction("game:b").add(this, [&](const Json&) { ++calls; });
    server.queue(GAME, Reply::json(okReply(1, R"([{"action":"game:a"},{"action":"game:b"}])")));
    tickRefresh();
    ASSERT_TRUE(waitFor([&] { return calls > 0; }));
    settle();
    // The entry for game:b comes later in the same reply and is not delivered any more.
    EXPECT_EQ(calls, 1);
    base::Reaper::collect();
}

TEST_F(NetworkSystemTest, SilenceGivesThePacketUpAndReusesItsNumber) {
    connect();
    server.queue(GAME, Reply::silence());
    net->addAction("game:lost", Json::object(), false);
    tickRefresh();
    ASSERT_TRUE(waitForPosts(GAME, 2));
    EXPECT_EQ(body(GAME, 1)["id"], 2);

    net->addAction("game:next", Json::object(), false);
    tickRefresh();  // no answer by the next step: given up, nothing posted
    EXPECT_EQ(states.back(), "lost!");
    EXPECT_FALSE(net->lastPacket());
    // Back from 2 to 1, so that the next packet gets the number the server has not answered yet.
    EXPECT_EQ(net->packetCounter(), 1u);

    server.queue(GAME, Reply::json(okReply(2)));
    tickRefresh();
    ASSERT_TRUE(waitForPosts(GAME, 3));
    EXPECT_EQ(body(GAME, 2)["id"], 2);
    // game:lost is dropped with its packet and is not sent again.
    EXPECT_EQ(actionsOf(2), (std::vector<std::string>{"game:next"}));
}

// A connect is the exception to giving up: it stays in flight and the same packet, with id 1, goes
// out at each regular step.
TEST_F(NetworkSystemTest, UnansweredConnectIsPostedAgainAtEveryStep) {
    server.on(GAME, Reply::silence());
    net->addAction(NetworkSystem::ACTION_CONNECT);
    tick();
    ASSERT_TRUE(waitForPosts(GAME, 1));
    tickRefresh();
    ASSERT_TRUE(waitForPosts(GAME, 2));
    tickRefresh();
    ASSERT_TRUE(waitForPosts(GAME, 3));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(body(GAME, i)["id"], 1);
    // Two steps without an answer give two reports, but only the first one is a change.
    EXPECT_EQ(states, (std::vector<std::string>{"lost!", "lost"}));
    EXPECT_TRUE(net->lastPacket());
}

TEST_F(NetworkSystemTest, GivingUpAnOldPacketAfterAConnectKeepsTheConnectNumberOne) {
    connect();
    server.on(GAME, Reply::silence());
    net->addAction("game:old", Json::object(), false);
    tickRefresh();
    ASSERT_TRUE(waitForPosts(GAME, 2));
    // Adding a connect restarts the numbering while packet 2 is still in flight. Giving that
    // packet up must not lower the counter once more, or the connect would not go out as number 1.
    net->addAction(NetworkSystem::ACTION_CONNECT);
    tickRefresh();  // gives "game:old" up
    // The step before only gave up the old packet; the connect itself needs this second one.
    tickRefresh();
    ASSERT_TRUE(waitForPosts(GAME, 3));
    EXPECT_EQ(body(GAME, 2)["id"], 1);
    EXPECT_EQ(actionsOf(2), (std::vector<std::string>{"app:connect"}));
}

TEST_F(NetworkSystemTest, HttpAndTransportFailuresDeclareTheConnectionLost) {
    const struct {
        const char* what;
        Reply reply;
    } cases[] = {{"server error", Reply::error(500)}, {"not found", Reply::error(404)}, {"dropped", Reply::drop()}};
    // The cases share one client. Each ends with the connection up again, which is why the next
    // can expect \"lost!\" with its mark.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        states.clear();
        net->reset_last_packet();
        server.queue(GAME, c.reply);
        net->addAction("game:x", Json::object(), false);
        tickRefresh();
        // The failure is reported as soon as it arrives, without waiting for a step.
        ASSERT_TRUE(waitFor([this] { return !states.empty(); }));
        EXPECT_EQ(states.back(), "lost!");
        // The packet waits for the next step, which gives it up.
        EXPECT_TRUE(net->lastPacket());
        tickRefresh();
        EXPECT_FALSE(net->lastPacket());
        // A later answer brings the connection back.
        server.queue(GAME, Reply::json(okReply(1)));
        net->addAction("game:y", Json::object(), false);
        tickRefresh();
        ASSERT_TRUE(waitFor([this] { return !net->lastPacket(); }));
        EXPECT_EQ(states.back(), "up!");
        EXPECT_TRUE(errors.empty());
    }
}

// The reply came through, so the connection counts as up, but its content does not settle the
// packet. Only the empty reply also signals an error.
TEST_F(NetworkSystemTest, EmptyMalformedAndIgnoredRepliesKeepThePacketInFlight) {
    const struct {
        const char* what;
        Reply reply;
        std::vector<std::string> errors;
    } cases[] = {
        {"empty", Reply::empty(), {"SERVER: response_data == ''"}},
        {"malformed", Reply::malformed(), {}},
        {"ignore", Reply::json(R"({"id":1,"result":1,"message":"busy","output":[{"action":"ignore"}]})"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        states.clear();
        // The packet of the case before is still in flight and would keep this one from being
        // sent.
        net->reset_last_packet();
        std::vector<Json> answers;
        listen(net->addAction("game:x", Json::object(), false), answers);
        server.queue(GAME, c.reply);
        tickRefresh();
        ASSERT_TRUE(waitFor([this] { return !states.empty(); }));
        EXPECT_EQ(states, (std::vector<std::string>{"up"})) << "any completed reply says the line works";
        EXPECT_EQ(errors, c.errors);
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(net->lastPacket());
    }
}

TEST_F(NetworkSystemTest, ConnectAnsweredWithoutItsEntryCountsAsALostConnection) {
    for (const std::string reply : {"{}", R"({"id":1,"result":1,"output":[]})"}) {
        SCOPED_TRACE(reply);
        states.clear();
        std::vector<Json> answers;
        listen(net->addAction(NetworkSystem::ACTION_CONNECT), answers);
        // Adds a second connect, which joins the one already queued, so one packet is sent.
        connect(reply);
        EXPECT_TRUE(answers.empty());
        // Any completed reply first reports the line as up. The missing app:connect entry then
        // declares it lost, in that order.
        EXPECT_EQ(states, (std::vector<std::string>{"up", "lost!"}));
        EXPECT_TRUE(errors.empty());
        net->reset_last_packet();
        states.clear();
        // A later connect that is answered brings the line back.
        connect();
        EXPECT_EQ(states, (std::vector<std::string>{"up!"}));
    }
}

TEST_F(NetworkSystemTest, ResultCodesSignalErrorsAndStillDeliver) {
    const struct {
        std::string reply;
        std::string error;
        bool needUpdate;
    } cases[] = {
        {R"({"id":4,"result":2,"message":"db down","output":[{"action":"game:x"}]})",
         "SERVER: id_packet:4, result:2, message: db down", false},
        {R"({"id":4,"result":3,"version":"14.0","output":[{"action":"game:x"}]})",
         "SERVER: id_packet:4, result:3, version: 14.0", true},
        {R"({"id":4,"result":4,"output":[{"action":"game:x"}]})", "SERVER: id_packet:4, result:4, expired", false},
        {R"({"id":4,"result":6,"message":"banned","output":[{"action":"game:x"}]})",
         "SERVER: id_packet:4, result:6, message: banned", false},
        {R"({"id":9,"result":9,"output":[{"action":"game:x"}]})", "", false},
        {R"({"id":9,"output":[{"action":"game:x"}]})", "", false},
    };
    // The ids 4 and 9 are not compared with the packet's own number, and the error text quotes the
    // id from the reply. An unknown result or none at all gives no error, and in each case the
    // entry still reaches its listener.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        errors.clear();
        // The flag is static. Without this line the case with result 3 would leave it set for
        // those after it.
        core::Session::setNeedUpdate(false);
        net->reset_last_packet();
        std::vector<Json> answers;
        listen(net->addAction("game:x", Json::object(), false), answers);
        server.queue(GAME, Reply::json(c.reply));
        tickRefresh();
        ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        EXPECT_EQ(core::Session::needUpdate(), c.needUpdate);
        EXPECT_FALSE(net->lastPacket());
    }
}

TEST_F(NetworkSystemTest, TextEntryIsLoggedWithTheTokensMasked) {
    // Sends the log upload to the fake server, where the test can read its body.
    core::Debug::setUrl(server.apiUrl());
    server.on(FakeServer::API_PATH, Reply::json("{}"));
    std::vector<Json> answers;
    listen(net->addAction("game:x", Json::object(), false), answers);
    server.queue(GAME, Reply::json(R"({"id":1,"result":1,"token":"fresh-token-123",)"
                                   R"("output":["oops secret-session-token",{"action":"game:x"}]})"));
    tickRefresh();
    const std::string LOG = std::string(FakeServer::API_PATH) + "v1/";
    ASSERT_TRUE(waitForPosts(LOG, 1));

    // The text comes before the entry for game:x and ends the handling, so the entry is not
    // delivered and the packet stays in flight.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(net->lastPacket());
    bool logged = false;
    // Two tokens must not show: the one the session holds and the new one that arrives in this
    // reply. The second has to be masked even though its reply is not handled to the end.
    for (const std::string& line : printed) {
        EXPECT_EQ(line.find("fresh-token-123"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret-session-token"), std::string::npos) << line;
        logged = logged || line.find("onServerResponse: [") != std::string::npos;
    }
    // Without this the two checks above would also pass if nothing had been logged at all.
    EXPECT_TRUE(logged);
    const std::string upload = server.requests(LOG).at(0).body;
    EXPECT_EQ(upload.find("fresh-token-123"), std::string::npos);
    EXPECT_EQ(upload.find("secret-session-token"), std::string::npos);
    EXPECT_NE(upload.find("onServerResponse: ["), std::string::npos);
}

// A hostile server's reply reaches the log, the developer output and the log
// upload as a few KB at most, with its length.
TEST_F(NetworkSystemTest, HugeRepliesAreLoggedAsABoundedQuoteWithTheirLength) {
    constexpr std::size_t MB = 1'000'000;
    const std::string filler(2 * MB, 'x');
    // The cases take the oversized text into the log by different ways: unreadable replies, a text
    // entry, the message beside an ignore entry and the id inside an error text. The nested one
    // also asks the parser to go a million levels deep, where plain recursion could run out of
    // stack.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"nested a million deep", std::string(MB, '[') + std::string(MB, ']')},
        {"not JSON", "<html>" + filler},
        {"a text entry", R"({"id":1,"result":1,"output":[")" + filler + R"("]})"},
        {"an ignore entry", R"({"id":1,"result":1,"message":")" + filler + R"(","output":[{"action":"ignore"}]})"},
        {"a long id", R"({"id":")" + filler + R"(","result":2,"output":[]})"},
    };
    core::Debug::setUrl(server.apiUrl());
    server.on(FakeServer::API_PATH, Reply::json("{}"));
    const std::string LOG = std::string(FakeServer::API_PATH) + "v1/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        printed.clear();
        states.clear();
        net->reset_last_packet();
        net->addAction("game:x", Json::object(), false);
        server.queue(GAME, Reply::json(c.body));
        tickRefresh();
        ASSERT_TRUE(waitFor([this] { return !states.empty(); }));
        ASSERT_FALSE(printed.empty());
        bool told = false;
        for (const std::string& line : printed) {
            // The limit leaves room for the text around the quote and is tiny beside replies of 2
            // MB. A failure prints just the first 80 characters, so the test's own output stays
            // short as well.
            EXPECT_LT(line.size(), 3 * core::OUTSIDE_TEXT_MAX_BYTES) << line.substr(0, 80);
            // Looks for the note that gives the full length, so a reader of the log can tell that
            // the quote was cut.
            told = told || line.find(" bytes)") != std::string::npos;
        }
        EXPECT_TRUE(told) << printed.front().substr(0, 200);
        device.advance(11'000);  // past the log upload's rate limit
    }
    ASSERT_TRUE(waitForPosts(LOG, 1));
    for (const auto& request : server.requests(LOG)) EXPECT_LT(request.body.size(), 8'000U);
}

TEST_F(NetworkSystemTest, ProbeReportsWhetherTheServerAnswers) {
    std::vector<int> results;
    net->signalOnCheckResult.add(this, [&](int p_result) { results.push_back(p_result); });
    server.queue(GAME, Reply::json("{}"));
    net->checkConnection();
    ASSERT_TRUE(waitFor([&] { return results.size() == 1; }));
    server.queue(GAME, Reply::error(503));
    net->checkConnection();
    ASSERT_TRUE(waitFor([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<int>{1, 0}));
    // The probe goes around the queue: id 0, no token and no actions. It does not count as a
    // packet in flight.
    const Json probe = body(GAME, 0);
    EXPECT_EQ(probe["id"], 0);
    EXPECT_EQ(probe["token"], "");
    EXPECT_TRUE(probe["actions"].empty());
    EXPECT_FALSE(net->lastPacket());
}

// Whatever a listener throws stays inside the client: it is logged, and the
// client goes on with the next reply.
TEST_F(NetworkSystemTest, AListenerThatThrowsIsLoggedAndTheClientGoesOn) {
    auto loggedFailure = [this](const std::string& p_text) {
        return std::any_of(printed.begin(), printed.end(),
                           [&](const std::string& p_line) { return p_line.find(p_text) != std::string::npos; });
    };
    // Its address serves as the receiver's identity, so that this listener can be removed without
    // touching the fixture's own, which are registered under this.
    int owner = 0;
    // An int is not a std::exception and has no text, hence the \"unknown error\" in the log.
    net->signalOnConnection.add(&owner, [](bool) { throw 7; });
    net->addAction("game:first");
    server.queue(GAME, Reply::json(okReply(1)));
    tickRefresh();
    ASSERT_TRUE(waitFor([&] { return loggedFailure("unknown error"); }));
    net->signalOnConnection.removeReceiver(&owner);
    printed.clear();

    int calls = 0;
    std::vector<Json> answers;
    net->addAction("game:a").add(this, [&](const Json&) {
        ++calls;
        throw std::runtime_error("the listener fell over");
    });
    listen(net->addAction("game:b"), answers);
    server.queue(GAME, Reply::json(okReply(1, R"([{"action":"game:a"},{"action":"game:b"}])")));
    // The first packet was not settled, because its handling ended at the exception. This step
    // gives it up and the next one sends game:a and game:b.
    tickRefresh();  // gives the first packet up
    tickRefresh();
    ASSERT_TRUE(waitFor([&] { return calls > 0; }));
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(answers.empty());  // the delivery ends where the failure was
    EXPECT_TRUE(loggedFailure("the listener fell over"));
}

TEST_F(NetworkSystemTest, RepliesAfterDestroyAreIgnored) {
    std::vector<Json> answers;
    listen(net->addAction("game:x"), answers);
    // The answer takes 100 ms, which leaves time to destroy the client between the post and the
    // reply.
    server.queue(GAME, Reply::slow(std::chrono::milliseconds(100), okReply(1, R"([{"action":"game:x"}])")));
    tickRefresh();
    ASSERT_TRUE(waitForPosts(GAME, 1));
    // Calls destroy() and keeps the handle, so the client is shut down but net is not null.
    net->destroy();
    // Three times the server's delay, so the late reply has come in before the checks below.
    settle(std::chrono::milliseconds(300));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(states.empty());
}

}  // namespace
