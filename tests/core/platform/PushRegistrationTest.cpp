/*
 * Follows a push token from the faked native services of each operating system to the form posted
 * at the API address. A test calls begin() to set up the system, the player and the server's
 * answer, then registerNow(), then runs frames where the token arrives later, and finally reads
 * posts(). The constructed system object is dropped at once, so a registration in progress lives
 * in static state and not in that object. The token kept in the session links one start to the
 * next, where it is sent as the old token.
 */
#include "core/push/PushNotificationSystem.h"

#include <gtest/gtest.h>

#include <map>

#include "PlatformFixture.h"
#include "core/platform/PlatformSettings.h"

namespace {

using platformtest::OperatingSystem;

constexpr const char* API = "https://api.quillomar.invalid/";

// Splits a form body into its fields without percent-decoding, so values compare as they were
// sent. A piece without "=" is skipped, and a repeated name keeps its last value.
std::map<std::string, std::string> formOf(const std::string& p_body) {
    std::map<std::string, std::string> fields;
    std::size_t at = 0;
    // For "a=1&b=2" the pieces start at 0 and 4, and the next start, 8, is past the size of 7 and
    // ends the loop. A start equal to the size yields an empty piece, which is skipped.
    while (at <= p_body.size()) {
        // find() returns npos, the largest value, when no "&" is left; the minimum turns that into
        // the end of the body.
        const std::size_t end = std::min(p_body.find('&', at), p_body.size());
        const std::string pair = p_body.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos) fields[pair.substr(0, equals)] = pair.substr(equals + 1);
        at = end + 1;
    }
    return fields;
}

class PushRegistrationTest : public platformtest::PlatformFixture {
protected:
    // Has to run before registerNow(), since registering reads the player id set here. Tests that
    // need a missing value overwrite it afterwards.
    void begin(OperatingSystem p_os, runtime::HttpResponse p_answer = {200, "ok", ""}) {
        start(p_os);
        native().nativeExtension().on = true;
        native().push().on = true;
        core::Session::setPID("4242");
        core::Session::setToken("sess-token");
        device->scriptedHttp().route(API, p_answer);
    }
    // Construction does all the work. With p_release true Android registers under the live sender.
    void registerNow(bool p_release = false) {
        const core::PushNotificationSystem made(p_release, API,
                                                core::PushServices{device->http(), native().push(), clock});
        (void)made;
    }
    // Keeps only requests under the API address and returns copies, so an earlier result does not
    // change when more requests are sent.
    std::vector<runtime::HttpRequest> posts() {
        std::vector<runtime::HttpRequest> out;
        for (const auto& r : sent()) {
            if (r.url.starts_with(API)) out.push_back(r);
        }
        return out;
    }
    // Moved by hand, which lets the timeout test pass thirty seconds without waiting.
    base::TweenClock clock;
};

TEST_F(PushRegistrationTest, ADesktopPostsThePlaceholderTokenAndReportsItsOldOne) {
    begin(OperatingSystem::Desktop);
    registerNow();
    // No frame has run: the desktop has its token at hand and posts during construction.
    ASSERT_EQ(posts().size(), 1u);
    const runtime::HttpRequest first = posts()[0];
    EXPECT_EQ(first.method, "POST");
    // The rest of the number is random, so only its leading "0." can be compared.
    EXPECT_TRUE(first.url.starts_with(std::string(API) + "v1/?a=push_token&rnd=0.")) << first.url;
    EXPECT_NE(std::find(first.headers.begin(), first.headers.end(),
                        std::make_pair(std::string("Accept"), std::string("text/html"))),
              first.headers.end());
    const auto form = formOf(first.body);
    // Comparing the whole map also proves that a first registration sends no "old_token".
    EXPECT_EQ(form, (std::map<std::string, std::string>{{"ver_key", "sess-token"},
                                                        {"player_id", "4242"},
                                                        {"action", "push_notification_token"},
                                                        {"token", "123"},
                                                        {"platform", "emulator"}}));
    EXPECT_EQ(core::Session::getS("push_notification_token"), "123");
    EXPECT_TRUE(native().push().subscriptions.empty());
    // The next start posts the same token again, naming it as the old one too.
    device->runFrames(2);
    restartProcess();
    registerNow();
    ASSERT_EQ(posts().size(), 2u);
    // The stored token outlived the restart, so the second form can name it.
    EXPECT_EQ(formOf(posts()[1].body).at("old_token"), "123");
}

TEST_F(PushRegistrationTest, AnApplicationRestartRegistersAndPostsAgain) {
    begin(OperatingSystem::Android);
    // Scripts the extension to report this token after registerGCM is called; the report arrives
    // on a later frame.
    native().nativeExtension().reportsAfter["registerGCM"] = {{"GCM_TOKEN", "android-token"}};
    registerNow();
    device->runFrames(1);
    // No process restart in between, so static state from the first registration is still there
    // when the second begins.
    registerNow();
    device->runFrames(1);
    EXPECT_EQ(native().nativeExtension().callsOf("registerGCM"), 2);
    ASSERT_EQ(posts().size(), 2u) << "the earlier registration no longer listens";
    EXPECT_EQ(formOf(posts()[1].body).at("old_token"), "android-token");
}

TEST_F(PushRegistrationTest, NothingHappensWithoutAPlayerOrOutsideTheDeviceBuild) {
    begin(OperatingSystem::Android);
    core::Session::setPID("");
    registerNow();
    core::Session::setPID("4242");
    // The player is back by now, so this second attempt is stopped by the platform switch alone.
    core::Switches::PLATFORM = "web";
    registerNow();
    EXPECT_TRUE(posts().empty());
    // Both attempts stop before a registration is created, not merely before the post.
    EXPECT_EQ(core::PushNotificationSystem::registration(), nullptr);
    EXPECT_EQ(native().nativeExtension().callsOf("registerGCM"), 0);
}

TEST_F(PushRegistrationTest, AndroidRegistersWithItsSenderAndPostsTheFirstTokenOnly) {
    begin(OperatingSystem::Android);
    native().nativeExtension().reportsAfter["registerGCM"] = {{"GCM_TOKEN", "android-token"}};
    registerNow(true);
    // The extension is asked during construction; only its token has to wait for a frame.
    ASSERT_EQ(native().nativeExtension().callsOf("registerGCM"), 1);
    EXPECT_EQ(native().nativeExtension().calls.back().second,
              (std::vector<std::string>{core::PlatformSettings::PUSH_SENDER_LIVE}));
    EXPECT_TRUE(posts().empty()) << "the token comes on a later frame";
    device->runFrames(1);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(formOf(posts()[0].body).at("token"), "android-token");
    EXPECT_EQ(formOf(posts()[0].body).at("platform"), "android");
    // Both reports come after the registration has its token. The second token is neither posted
    // nor stored, while the error is still printed.
    native().nativeExtension().report("GCM_TOKEN", "second");
    native().nativeExtension().report("GCM_ERROR", R"({"error":"TIMEOUT","message":"late"})");
    device->runFrames(3);
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_EQ(core::Session::getS("push_notification_token"), "android-token");
    // The JSON of the report is parsed first: its two fields appear in the printed object form,
    // not as the raw text.
    EXPECT_TRUE(printedContains("error: NCommonErrorObject{error=TIMEOUT,message=late}"));
    EXPECT_TRUE(printedContains("PushNotification.onPushNotificationError"));
}

TEST_F(PushRegistrationTest, IosPostsTheServicesToken) {
    begin(OperatingSystem::Ios);
    native().push().token = "ios-token";
    registerNow();
    // iOS goes through the push service and subscribes once, with the "alert" style alone.
    ASSERT_EQ(native().push().subscriptions.size(), 1u);
    EXPECT_EQ(native().push().subscriptions[0], (std::vector<std::string>{"alert"}));
    device->runFrames(1);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(formOf(posts()[0].body).at("platform"), "ios");
    EXPECT_EQ(formOf(posts()[0].body).at("token"), "ios-token");
}

TEST_F(PushRegistrationTest, IosRegistersEvenWhenTheExtensionsChannelWillNotOpen) {
    begin(OperatingSystem::Ios);
    // The extension is refused while the push service stays on, which shows that the iOS path does
    // not depend on the extension.
    native().nativeExtension().opens = false;
    native().push().token = "ios-token";
    registerNow();
    device->runFrames(1);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(formOf(posts()[0].body).at("token"), "ios-token");
}

TEST_F(PushRegistrationTest, IosGivesUpAfterThirtySecondsAndIgnoresALateToken) {
    begin(OperatingSystem::Ios);
    // No token was scripted, so the subscription stays unanswered and the clock decides.
    registerNow();
    clock.advance(29.9);
    EXPECT_FALSE(printedContains("timeout"));
    // 29.9 and 0.2 make 30.1 seconds, just over the limit; the check before this step shows that
    // nothing is given up early.
    clock.advance(0.2);
    EXPECT_TRUE(printedContains("error: Remote Notifications timeout!"));
    EXPECT_TRUE(printedContains("PushNotification.initApp"));
    // After the timeout the token is dropped: it is neither posted nor kept in the session.
    native().push().signalOnToken.dispatch("too-late");
    device->runFrames(2);
    EXPECT_TRUE(posts().empty());
    EXPECT_EQ(core::Session::getS("push_notification_token"), "");
}

TEST_F(PushRegistrationTest, IosFailuresAreWarningsAndStoreNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> styles;
        // The status the push service reports, as a code and a text; without a value there is
        // none. The text ends the warning, as in "Cannot subscribe! denied".
        std::optional<std::pair<std::string, std::string>> status;
        const char* warning;
    };
    const Case cases[] = {
        {"no styles", {}, std::nullopt, "Remote Notifications not supported on this Platform !"},
        {"error report",
         {"alert"},
         std::make_pair(std::string("error"), std::string("denied")),
         "Cannot subscribe! denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(OperatingSystem::Ios);
        // An empty list of styles is how a system without notification support shows itself.
        native().push().styles = c.styles;
        native().push().status = c.status;
        registerNow();
        device->runFrames(2);
        EXPECT_TRUE(printedContains(c.warning));
        EXPECT_TRUE(posts().empty());
        EXPECT_EQ(core::Session::getS("push_notification_token"), "");
    }
}

TEST_F(PushRegistrationTest, AFailedPostKeepsTheTokenAndTheNotificationRequestCarriesIt) {
    begin(OperatingSystem::Desktop, {500, "", "server error"});
    core::Switches::ENVIRONMENT = "production";
    registerNow(true);
    device->runFrames(2);
    EXPECT_TRUE(printedContains("ExtendedURLLoader io_handler: "));
    // The token is stored whatever the server says, so a 500 answer does not lose it.
    EXPECT_EQ(core::Session::getS("push_notification_token"), "123");
    // Static, and it takes the token from the session, so no system object has to be alive.
    core::PushNotificationSystem::sendNotification();
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_TRUE(posts()[1].url.starts_with(std::string(API) + "v1/?a=push_notification&rnd="));
    const auto form = formOf(posts()[1].body);
    EXPECT_EQ(form.at("token"), "123");
    EXPECT_EQ(form.at("prod"), "1");
    // The old token belongs to the registration form; a notification request leaves it out.
    EXPECT_EQ(form.count("old_token"), 0u);
}

}  // namespace
