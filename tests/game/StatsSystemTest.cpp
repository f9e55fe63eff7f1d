/*
 * Runs the statistics system on a virtual device against a fake server and checks what it posts,
 * what it keeps in files/stats.json and when it posts again. A test adds events, moves time on
 * with tick(), waits for the posts to arrive and unpacks their bodies with packet(). A packet
 * stays in lastPacket() until it is answered, so the tests wait for that to clear before they rely
 * on delivery. A restart is played by dropping the system and calling start() over the same
 * storage.
 */
#include "game/StatsSystem.h"

#include <time.h>

#include <chrono>
#include <string>

#include "core/OutsideText.h"
#include "core/server/ServerFixture.h"
#include "core/server/stats/Compress.h"
#include "core/server/stats/iStatsProgress.h"

namespace {

using base::json::Json;
using game::StatsSystem;
using support::FakeServer;
using support::Reply;

const std::string STATS = FakeServer::STATS_PATH;

// What the calling thread has run so far, in milliseconds.
double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are both brought to milliseconds: 2 s and 500,000,000 ns give 2000 +
    // 500 = 2500.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Progress with fixed answers, each different so that a mixed-up field shows. Only the resources
// flag changes; it decides whether an event carries the energy fields.
class FakeProgress : public base::Object, public core::iStatsProgress {
public:
    int completed_level() const override { return 11; }
    bool hasResources() const override { return resources; }
    int energy() const override { return 3; }
    int energy_capacity() const override { return 5; }
    bool resources = true;
};

// Gives each test a running statistics system with a player id already set, since without one
// nothing is posted. Tests about waiting events blank the id themselves.
class StatsSystemTest : public coretest::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        core::Session::setPlatform("device");
        core::Session::setPID("77");
        start();
    }
    void TearDown() override {
        // The system is built on the fixture's device, so it has to go before the fixture is torn
        // down.
        stats = nullptr;
        ServerFixture::TearDown();
    }
    // A start of the program: the statistics system is made anew over the same storage.
    void start() {
        stats = base::makeOwned<StatsSystem>(device);
        stats->setUrl(server.statsUrl());
    }
    // The device's clock and the system are moved by the same amount, so event times and resend
    // waits agree. The default is about one frame at 60 frames a second.
    void tick(int p_ms = 17) {
        device.advance(p_ms);
        stats->onTick(p_ms);
    }
    // The packet of one post, uncompressed.
    Json packet(std::size_t p_post) const {
        // at() throws if the post has not arrived, so wait with waitForPosts first. A body that
        // does not parse gives a null value, which then fails the caller's checks.
        const std::string text = core::Compress::uncompressString(server.requests(STATS).at(p_post).body);
        return base::json::parse(text).value_or(Json());
    }
    // Null means the file is missing or unreadable, which differs from the empty array left once
    // every event is delivered.
    Json fileEvents() {
        const auto it = files().find("files/stats.json");
        return it == files().end() ? Json() : base::json::parse(it->second).value_or(Json());
    }

    base::Owned<StatsSystem> stats;
};

TEST_F(StatsSystemTest, AnEventGoesOutAtTheNextTickAsACompressedNumberedPacket) {
    // The session holds the number of the last packet, so 41 here makes the next packet 42, and
    // the session is expected to hold 42 afterwards.
    core::Session::setStats_id("41");
    core::Session::setDEVICE_ID("dev-1");
    server.on(STATS, Reply::json("1"));
    device.setEpoch(1'750'000'000);
    stats->addStats(StatsSystem::ACTION_CLIENT, Json{{"action", "ui"}, {"data", {{"stage_id", 0}}}});
    tick();
    ASSERT_TRUE(waitForPosts(STATS, 1));

    const auto request = server.requests(STATS).at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_NE(request.query.find("compressed=true"), std::string::npos);
    EXPECT_NE(request.query.find("packet_time=1750000000"), std::string::npos);
    EXPECT_EQ(core::Session::stats_id(), "42");

    const Json sent = packet(0);
    EXPECT_EQ(sent["id"], 42);
    EXPECT_EQ(sent["token"], "");
    EXPECT_EQ(sent["version"], "13.9.5");
    EXPECT_EQ(sent["pid"], "77");
    EXPECT_EQ(sent["platform"], "device");
    EXPECT_EQ(sent["did"], "dev-1");
    ASSERT_EQ(sent["actions"].size(), 1u);
    const Json event = sent["actions"][0];
    EXPECT_EQ(event["action"], "stats:act_client");
    EXPECT_EQ(event["time"], 1'750'000'000);
    const Json& data = event["data"];
    EXPECT_EQ(data["action"], "ui");
    EXPECT_EQ(data["event_num"], 1);
    EXPECT_EQ(data["client_version"], "13.9.5");
    EXPECT_EQ(data["dwh_token"], stats->dwhToken());
    EXPECT_EQ(data["online"], true) << "the desktop cannot tell, so it counts as online";
    EXPECT_EQ(data["base_client_time"], 1'750'000'000);
    EXPECT_FALSE(data.contains("active_level")) << "no progress yet";
    EXPECT_FALSE(data.contains("energy_left"));

    // The post arriving at the server is not enough: the events leave the file only after the
    // answer has been taken, so the check waits for the packet to clear.
    ASSERT_TRUE(waitFor([this] { return !stats->lastPacket(); }));
    EXPECT_EQ(fileEvents(), Json::array());
}

// An outside answer that an event carries goes out whole, but its log line
// quotes a few KB of it.
TEST_F(StatsSystemTest, AHugeEventIsLoggedAsABoundedQuoteAndSentWhole) {
    server.on(STATS, Reply::json("1"));
    const std::string answer(1'000'000, 'q');
    // Drops what was printed during the start, so that the single line counted below is the
    // event's own.
    printed.clear();
    stats->addStats("stats:act_apps_flyer_install", Json{{"appsflyer_data", answer}});
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].starts_with("[DEBUG] [Stats] stats:act_apps_flyer_install: {")) << printed[0].substr(0, 80);
    // The bound is loose on purpose of the check: it leaves room for the prefix and the closing
    // byte count, yet is far below the million bytes of the answer.
    EXPECT_LT(printed[0].size(), 3 * core::OUTSIDE_TEXT_MAX_BYTES);
    EXPECT_NE(printed[0].find(" bytes)"), std::string::npos);
    tick();
    ASSERT_TRUE(waitForPosts(STATS, 1));
    EXPECT_EQ(packet(0)["actions"][0]["data"]["appsflyer_data"], answer);
}

TEST_F(StatsSystemTest, EventsWaitForAPlayerIdAndThenGoInOnePacket) {
    server.on(STATS, Reply::json("1"));
    // An empty id and "0" both count as having no player.
    for (const char* pid : {"", "0"}) {
        core::Session::setPID(pid);
        stats->addStats("stats:act_client");
        tick();
    }
    // A whole resend period passes as well, so the events are shown to be held back and not merely
    // late.
    tick(StatsSystem::RESEND_TIME);
    settle();
    EXPECT_EQ(posts(STATS), 0u);
    EXPECT_EQ(fileEvents().size(), 2u) << "kept for the next start";

    core::Session::setPID("5");
    stats->addStats("stats:act_client");
    tick(StatsSystem::RESEND_TIME);
    ASSERT_TRUE(waitForPosts(STATS, 1));
    const Json sent = packet(0);
    ASSERT_EQ(sent["actions"].size(), 3u);
    // Numbers are given when an event is added, not when it is sent, so the two that waited keep 1
    // and 2. The packet id is still 1 because no packet was made while they waited.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sent["actions"][i]["data"]["event_num"], i + 1);
    EXPECT_EQ(sent["id"], 1);
}

TEST_F(StatsSystemTest, APacketIsPostedAgainEveryTenSecondsUntilAnAnswerWithText) {
    const struct {
        const char* what;
        Reply reply;
    } failures[] = {{"silence", Reply::silence()}, {"error", Reply::error(500)}, {"empty", Reply::empty()}};
    // Queued replies are used up first, one for each post, and the standing one follows: posts 1
    // to 3 fail and post 4 gets "ok".
    for (const auto& failure : failures) server.queue(STATS, failure.reply);
    server.on(STATS, Reply::json("ok"));

    stats->addStats("stats:act_client");
    tick();
    ASSERT_TRUE(waitForPosts(STATS, 1));
    // Waiting events neither go nor hurry the next post.
    stats->addStats("stats:act_client");
    // Stops 100 ms short of the resend time, with a second event waiting, so an early post would
    // be caught.
    tick(StatsSystem::RESEND_TIME - 100);
    settle();
    EXPECT_EQ(posts(STATS), 1u);
    for (std::size_t post = 2; post <= 4; ++post) {
        tick(StatsSystem::RESEND_TIME);
        ASSERT_TRUE(waitForPosts(STATS, post));
        settle();
    }
    // All four posts carry the same packet with its single event; the waiting event is not merged
    // into a repeat.
    for (std::size_t post = 0; post < 4; ++post) {
        SCOPED_TRACE(post);
        EXPECT_EQ(packet(post)["id"], 1);
        EXPECT_EQ(packet(post)["actions"].size(), 1u);
    }
    ASSERT_TRUE(waitFor([this] { return !stats->lastPacket(); }));

    // The event that waited goes in the next packet, at the next step.
    tick(StatsSystem::RESEND_TIME);
    ASSERT_TRUE(waitForPosts(STATS, 5));
    EXPECT_EQ(packet(4)["id"], 2);
    EXPECT_EQ(packet(4)["actions"][0]["data"]["event_num"], 2);
}

TEST_F(StatsSystemTest, ALateAnswerToAnOlderPacketLeavesTheNewOneInFlight) {
    // The replies are matched to posts in order: the first is answered after 400 ms, its repeat at
    // once, and the third never, which keeps packet 2 in flight.
    server.queue(STATS, Reply::slow(std::chrono::milliseconds(400), "late"));
    server.queue(STATS, Reply::json("ok"));
    server.on(STATS, Reply::silence());
    stats->addStats("stats:act_client");
    tick();
    ASSERT_TRUE(waitForPosts(STATS, 1));
    tick(StatsSystem::RESEND_TIME);  // the same packet again, answered at once
    ASSERT_TRUE(waitFor([this] { return !stats->lastPacket(); }));

    stats->addStats("stats:act_client");
    tick();
    ASSERT_TRUE(waitForPosts(STATS, 3));
    settle(std::chrono::milliseconds(600));  // the first post's answer arrives now
    // The late answer belongs to packet 1, which is already settled, so it must not clear packet
    // 2.
    ASSERT_TRUE(stats->lastPacket());
    EXPECT_EQ(stats->lastPacket()->id, 2u);
}

TEST_F(StatsSystemTest, UnsentEventsSurviveARestartAndAGarbledFileLoadsNothing) {
    // Without a player id both events stay in the buffer and can only reach the next start through
    // the file.
    core::Session::setPID("");
    stats->addStats("stats:act_client", Json{{"n", 1}});
    stats->addStats("stats:act_client", Json{{"n", 2}});
    stats = nullptr;
    restartProcess();
    start();
    EXPECT_EQ(stats->buffered(), 2u);
    EXPECT_EQ(fileEvents()[1]["data"]["n"], 2);

    // The last text is valid JSON but an object, where the file holds an array of events; it too
    // must load nothing.
    for (const char* text : {"", "not json", R"({"action":"x"})"}) {
        SCOPED_TRACE(text);
        // The running system is dropped before the file is replaced, so start() reads exactly this
        // text.
        stats = nullptr;
        device.memoryFiles().write("files/stats.json", text);
        start();
        EXPECT_EQ(stats->buffered(), 0u);
    }
}

TEST_F(StatsSystemTest, AFullBufferKeepsTheNewestThousandCheaply) {
    core::Session::setPID("");
    // With a limit of 1000, events 1 to 1005 are added and the oldest five fall out, so the first
    // one kept is number 6.
    for (std::size_t i = 0; i < StatsSystem::MAX_BUFFERED_EVENTS + 5; ++i) {
        stats->addStats("stats:act_client", Json{{"action", "ui"}, {"data", {{"stage_category", "scene"}}}});
    }
    tick();
    ASSERT_EQ(stats->buffered(), StatsSystem::MAX_BUFFERED_EVENTS);
    const Json kept = fileEvents();
    ASSERT_EQ(kept.size(), StatsSystem::MAX_BUFFERED_EVENTS);
    EXPECT_EQ(kept[0]["data"]["event_num"], 6);

    // One more event and its write, on a full buffer, cost a small part of
    // writing the thousand events out afresh: the texts kept are joined, not
    // made again. Both are timed on this thread's own CPU time, so a busy
    // machine slows neither.
    constexpr int ROUNDS = 50;
    const double begin = threadCpuMs();
    for (int i = 0; i < ROUNDS; ++i) {
        stats->addStats("stats:act_client", Json{{"action", "ui"}, {"data", {{"stage_category", "scene"}}}});
        stats->onTick(0);
    }
    const double each = (threadCpuMs() - begin) / ROUNDS;
    // Only turning the events into text is timed here, without a file write, while each round
    // above includes its write.
    const double afreshBegin = threadCpuMs();
    std::string afresh;
    for (const Json& event : kept) afresh += base::json::dump(event);
    const double whole = threadCpuMs() - afreshBegin;
    EXPECT_LT(each, whole / 4) << "each event " << each << " ms, the whole buffer afresh " << whole << " ms";
    EXPECT_EQ(fileEvents().size(), StatsSystem::MAX_BUFFERED_EVENTS);
}

TEST_F(StatsSystemTest, ProgressFieldsComeOnlyWhileTheProgressLives) {
    server.on(STATS, Reply::json("1"));
    base::Owned<FakeProgress> progress = base::makeOwned<FakeProgress>();
    progress->resources = false;
    stats->setProgress(progress.get());
    stats->addStats("stats:act_client");
    progress->resources = true;
    stats->addStats("stats:act_client");
    progress = nullptr;  // a restart of the application destroys it
    // The three events share one packet but differ in their fields, because the progress is read
    // when an event is added. The first has no resources, the second has them, and this one has no
    // progress at all.
    stats->addStats("stats:act_client");
    tick();
    ASSERT_TRUE(waitForPosts(STATS, 1));
    const Json events = packet(0)["actions"];
    // The active level is the one after the last completed: 11 + 1 = 12.
    EXPECT_EQ(events[0]["data"]["active_level"], 12);
    EXPECT_FALSE(events[0]["data"].contains("energy_left"));
    EXPECT_EQ(events[1]["data"]["energy_left"], 3);
    EXPECT_EQ(events[1]["data"]["energy_total"], 5);
    EXPECT_FALSE(events[2]["data"].contains("active_level"));
    base::Reaper::collect();
}

TEST_F(StatsSystemTest, LoginEventsOfEachStartContinueTheNumberingAndToken) {
    server.on(STATS, Reply::json("1"));
    // With the native service on, the connection can be asked for, so the events report offline
    // instead of the default online.
    device.scriptedNative().service(device.native().nativeExtension()).on = true;
    device.scriptedNative().setConnected(false);
    stats->setPlatformSource([] { return "localhost"; }, [] { return "desktop"; });
    const std::string token = stats->dwhToken();
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    stats->addLoginStats();
    // The same system gets both logins, so the token stays and the second event is number 2.
    stats->addLoginStats();  // the application started again
    tick();
    ASSERT_TRUE(waitForPosts(STATS, 1));
    const Json events = packet(0)["actions"];
    ASSERT_EQ(events.size(), 2u);
    const Json& login = events[1]["data"];
    EXPECT_EQ(events[1]["action"], "stats:act_login");
    EXPECT_EQ(login["event_num"], 2);
    EXPECT_EQ(login["dwh_token"], token);
    EXPECT_EQ(login["online"], false);
    EXPECT_EQ(login["device"], "desktop");
    EXPECT_EQ(login["exact_platform"], "localhost");
    EXPECT_EQ(login["resolution"], "1920x1080");
    EXPECT_EQ(login["flash_version"], device.system().runtimeVersion);
    EXPECT_EQ(login["dpi"], 160);
    EXPECT_EQ(login["language"], "en");
    EXPECT_EQ(login["os_name"], "Linux");
    EXPECT_EQ(login["device_manufacturer"], device.system().manufacturer);
    EXPECT_TRUE(login["device_name"].is_null()) << "unset properties are null, not \"\"";
    EXPECT_TRUE(login["os_version"].is_null());
}

}  // namespace
