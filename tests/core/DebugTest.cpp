/*
 * Checks the path of a log line: it is printed, kept in a bounded ring and, for errors, posted
 * with that ring to the log address. The fixtures run it on the virtual device, where requests are
 * recorded and time moves only by advance(). The error screen tests build on the same log, since a
 * fatal error also pauses the timer and is logged as critical. Log, switches and the entry points
 * for showing errors are static, so each test depends on the state being reset around it.
 */
#include "core/Debug.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "base/Json.h"
#include "core/AppTimer.h"
#include "core/Console.h"
#include "core/ErrorScreen.h"

namespace {

class DebugTest : public coretest::CoreFixture {
protected:
    // The base set-up resets the log, so the address has to be set after it; with an empty address
    // nothing is posted.
    void SetUp() override {
        CoreFixture::SetUp();
        core::Debug::setUrl("http://127.0.0.1:9/api/");
    }
    // Call it only once the request is known to exist: at() throws on an index past the end.
    base::json::Json upload(std::size_t p_index) { return *base::json::parse(sent().at(p_index).body); }
};

TEST_F(DebugTest, PrintsRingsAndPostsTheFirstErrorWithItsRing) {
    core::Session::setPID("42");
    core::Debug::warning("[Test] careful");
    // The extra argument becomes an error line of its own, so this call prints two lines. The post
    // leaves with the first of them, which is why the uploaded ring holds two entries while the
    // local one ends with three.
    core::Debug::error("[Test] broken", 3);
    ASSERT_EQ(sent().size(), 1u);  // the second line fell in the same second
    const runtime::HttpRequest& request = sent()[0];
    EXPECT_EQ(request.url, "http://127.0.0.1:9/api/v1/?a=log");
    EXPECT_EQ(request.method, "POST");
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.headers[0].second, "application/json; charset=utf-8");
    const base::json::Json body = upload(0);
    EXPECT_EQ(body["level"], "error");
    EXPECT_EQ(body["message"], "[Test] broken");
    // The session keeps the id as text, the upload carries it as a number; an unset id is sent as
    // 0.
    EXPECT_EQ(body["pid"], 42);
    EXPECT_EQ(body["version"], "13.9.5.5029");
    EXPECT_EQ(body["platform"], "desktop");
    ASSERT_EQ(body["trace_stack"].size(), 2u);
    EXPECT_TRUE(body["trace_stack"][0].get<std::string>().ends_with(" [WARNING] [Test] careful"));
    EXPECT_EQ(printed, (std::vector<std::string>{"[WARNING] [Test] careful", "[ERROR] [Test] broken", "[ERROR] 3"}));
    EXPECT_EQ(core::Debug::traceStack().size(), 3u);
}

TEST_F(DebugTest, PostsAtMostOnceInTenWholeSeconds) {
    core::Debug::error("one");
    device.advance(10'000);
    core::Debug::error("two");  // exactly 10 s later: dropped
    // Now 11 s after "one", which is more than ten. The dropped "two" did not restart the wait, or
    // "three", only 1 s behind it, would be dropped as well.
    device.advance(1'000);
    core::Debug::info("quiet");
    core::Debug::error("three");
    ASSERT_EQ(sent().size(), 2u);
    const base::json::Json body = upload(1);
    EXPECT_EQ(body["message"], "three");
    EXPECT_EQ(body["pid"], 0);
    // The dropped line and the info line still travel in the ring.
    const std::string stack = base::json::dump(body["trace_stack"]);
    EXPECT_NE(stack.find("[ERROR] two"), std::string::npos);
    EXPECT_NE(stack.find("[INFO] quiet"), std::string::npos);
}

TEST_F(DebugTest, QuietPrefixesAndMissingAddressPostNothing) {
    core::Debug::error("uncaughtErrorHandler: ID=3694 stream");
    core::Debug::error("uncaughtErrorHandler: ID=3672 stream");
    core::Debug::setUrl("");
    core::Debug::error("no address yet");
    EXPECT_TRUE(sent().empty());
    // Lines that are not posted leave the send time alone, so they do not use up the ten seconds
    // of a later error.
    EXPECT_EQ(core::Debug::lastSendTime(), 0);
}

TEST_F(DebugTest, RingKeepsFiveHundredUnitsAndAnOverlongLineEmptiesIt) {
    // The messages alone make 800 units, so old lines must go. More than 400 units remain, which
    // shows that the ring is trimmed and not cleared when it is full.
    for (int i = 0; i < 40; ++i) core::Debug::info(std::string(20, 'a'));
    EXPECT_LE(core::Debug::traceStackSize(), core::Debug::TRACE_STACK_MAX_SIZE);
    EXPECT_GT(core::Debug::traceStackSize(), 400u);
    // A line longer than the whole ring cannot be kept, and the lines before it are gone too, so
    // the upload has an empty ring.
    core::Debug::error(std::string(600, 'x'));
    EXPECT_EQ(core::Debug::traceStackSize(), 0u);
    EXPECT_TRUE(upload(0)["trace_stack"].empty());
}

// Three shapes are masked: the session's own token anywhere in a text, a "token" field of quoted
// JSON, and a token parameter of an address. The last mask must end at the ampersand, as x=1 has
// to survive. The JSON line is only an info line and reaches the body through the ring.
TEST_F(DebugTest, MasksSessionTokensInWhatItPosts) {
    core::Session::setToken("s3cr3t-token");
    core::Debug::info(R"(reply {"token":"other-secret","pid":1})");
    core::Debug::error("packet for s3cr3t-token failed; url?token=abc&x=1");
    const std::string body = sent().at(0).body;
    EXPECT_EQ(body.find("s3cr3t-token"), std::string::npos);
    EXPECT_EQ(body.find("other-secret"), std::string::npos);
    EXPECT_EQ(body.find("token=abc"), std::string::npos);
    EXPECT_NE(body.find("x=1"), std::string::npos);
}

class ErrorScreenTest : public coretest::CoreFixture {
protected:
    struct Restarts : base::Object {
        int count = 0;
        void onRestart() { ++count; }
    };
    void SetUp() override {
        CoreFixture::SetUp();
        timer.init();
        timer.start();
        // At scale 2 these pixels make a screen of 320 by 480 units, which the click positions
        // below rely on.
        device.virtualStage().resize(640, 960);
        screen.init(device.stage());
        screen.setScale(2, 2);
        screen.setTimer(base::Ref<core::AppTimer>(&timer));
        screen.signalOnRestart.add(&restarts, &Restarts::onRestart);
    }
    // Clears the list first, so that the result holds the texts of this one draw.
    std::vector<std::string> drawnTexts() {
        device.displayList().clear();
        screen.draw(device.displayList());
        return coretest::texts(device.displayList());
    }
    // Declared before the screen, which is given a reference to it, so the timer is destroyed
    // after the screen.
    core::AppTimer timer{device.clock()};
    core::ErrorScreen screen;
    Restarts restarts;
};

TEST_F(ErrorScreenTest, FatalErrorStopsTicksAndOffersARestartOutsideProduction) {
    core::Switches::ENVIRONMENT = core::Switches::DEVELOPMENT;
    screen.setHostInitialized(true);
    core::ErrorScreen::showError("[Appl] it broke");
    EXPECT_TRUE(timer.paused());
    EXPECT_EQ(screen.textSize(), 10);
    const std::vector<std::string> texts = drawnTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "CLICK TO RESTART");
    EXPECT_EQ(core::Debug::traceStack().size(), 1u);
    EXPECT_NE(core::Debug::traceStack()[0].find("[CRITICAL] [Appl] it broke"), std::string::npos);

    // The label sits centred, 30 units above the bottom: (640/2/2 - 90) * 2 = 140.
    runtime::PointerEvent miss{runtime::PointerPhase::Up, 10, 10, 0};
    EXPECT_FALSE(screen.onPointer(miss));
    // In units this is (75, 455): just right of the label's left edge at 70 and 25 above the
    // bottom.
    runtime::PointerEvent hit{runtime::PointerPhase::Up, 150, 960 - 50, 0};
    EXPECT_TRUE(screen.onPointer(hit));
    EXPECT_EQ(restarts.count, 1);
    EXPECT_FALSE(screen.shown());
}

// The size is chosen when an error is shown: 18 before the host is ready, then 16 in the test
// environment, against 10 in development. A later error replaces the earlier message.
TEST_F(ErrorScreenTest, TextSizeFollowsTheEnvironmentOnceTheHostIsReady) {
    core::Switches::ENVIRONMENT = core::Switches::TEST;
    core::ErrorScreen::showError("early");
    EXPECT_EQ(screen.textSize(), 18);
    screen.setHostInitialized(true);
    core::ErrorScreen::showError("later");
    EXPECT_EQ(screen.textSize(), 16);
    EXPECT_TRUE(screen.centred());
    EXPECT_EQ(screen.message(), "later");
    EXPECT_TRUE(screen.restartVisible());
}

TEST_F(ErrorScreenTest, ProductionShowsOnlyTheFixedPleaAndLogsTheRealMessage) {
    core::Switches::ENVIRONMENT = core::Switches::PRODUCTION;
    core::Debug::setUrl("http://127.0.0.1:9/api/");
    core::ErrorScreen::showError("[Appl] real cause");
    EXPECT_EQ(screen.message(), "ERROR, PLEASE RESTART THE GAME");
    EXPECT_FALSE(screen.restartVisible());
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_NE(sent()[0].body.find("real cause"), std::string::npos);
    // The same spot that restarts in development; with no label in production the screen does not
    // take the click.
    runtime::PointerEvent anywhere{runtime::PointerPhase::Up, 150, 960 - 50, 0};
    EXPECT_FALSE(screen.onPointer(anywhere));
}

TEST_F(ErrorScreenTest, InfoShowsWithoutStoppingOrLogging) {
    core::ErrorScreen::showInfo("solver: 10 levels");
    EXPECT_TRUE(screen.shown());
    EXPECT_FALSE(timer.paused());
    EXPECT_TRUE(core::Debug::traceStack().empty());
}

// Runs without the fixture, so it has to reset the switches itself at the end. The environment is
// looked at when drawing and not when a text is set: lines given before the switch still appear
// after it.
TEST(Console, ShowsItsTwoLinesInDevelopmentOnly) {
    core::Console::text("before");  // no console yet: nothing happens
    core::Console console;
    core::Console::text("W:3 | S:1");
    core::Console::damage("AD: 12 | LD: 9");
    support::RecordingDisplayList list;
    core::Switches::ENVIRONMENT = core::Switches::TEST;
    console.draw(list);
    EXPECT_TRUE(coretest::texts(list).empty());
    core::Switches::ENVIRONMENT = core::Switches::DEVELOPMENT;
    console.draw(list);
    EXPECT_EQ(coretest::texts(list), (std::vector<std::string>{"W:3 | S:1", "AD: 12 | LD: 9"}));
    core::Switches::reset();
}

}  // namespace
