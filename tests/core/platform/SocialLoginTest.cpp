/*
 * Runs the login manager, core::FacebookSystem, against a scripted social kit on both phone
 * systems, then checks how core::FacebookSession stores and restores what a login yields. A test
 * scripts the kit's token or login answers first, builds a manager, and runs frames before reading
 * the listener's counters, because the kit answers on later frames. The session is static and
 * outlives a manager, while restartProcess() stands between writing a value and proving that it
 * was really kept.
 */
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "core/platform/PlatformSettings.h"

namespace {

using platformtest::OperatingSystem;
using support::FakeSocialSdk;

// A distinctive text, so that finding it in a log line can only mean that the token leaked there.
constexpr const char* TOKEN = "EAAGsecretToken0123456789";

// Counts what the login manager tells the application.
struct Listener : base::Object {
    void onNeedLogin() { ++needLogin; }
    void onSuccess() { ++success; }
    void onCanceled() { ++canceled; }
    // For tests that walk through several cases with the same listener.
    void clear() { needLogin = success = canceled = 0; }
    int needLogin = 0, success = 0, canceled = 0;
};

class SocialLoginTest : public platformtest::PlatformFixture, public ::testing::WithParamInterface<OperatingSystem> {
protected:
    // Can be repeated: one test calls it again for each of its cases.
    void SetUp() override {
        start(GetParam());
        sdk().on = true;
        // Scripted replies by graph path. A login asks for "me" to learn the name, then for
        // "me/friends".
        sdk().graph["me"] = R"({"name":"Zuzana"})";
        sdk().graph["me/friends"] = R"({"data":[]})";
    }
    FakeSocialSdk& sdk() { return native().socialSdk(); }
    // Signals are connected before init(), because init() may report a needed login before it
    // returns, and a listener added later would miss it.
    base::Owned<core::FacebookSystem> makeManager() {
        auto manager = base::makeOwned<core::FacebookSystem>(sdk());
        manager->signalOnNeedLogin.add(&listener, &Listener::onNeedLogin);
        manager->signalOnLoginSuccess.add(&listener, &Listener::onSuccess);
        manager->signalOnLoginCanceled.add(&listener, &Listener::onCanceled);
        manager->init();
        return manager;
    }
    // A fixture member, so it outlives the managers that tests hold as locals and that signal to
    // it.
    Listener listener;
};

TEST_P(SocialLoginTest, SilentLoginAtStartStoresTheTokenAndAsksForTheName) {
    // The kit already holds a token before the manager starts, so the login needs no dialog.
    sdk().token = runtime::SocialAccessToken{TOKEN, "1015"};
    auto manager = makeManager();
    ASSERT_EQ(sdk().startedWith.size(), 1u);
    EXPECT_TRUE(sdk().loggingOn);
    device->runFrames(3);
    EXPECT_EQ(listener.success, 1);
    EXPECT_EQ(listener.needLogin, 0);
    EXPECT_TRUE(manager->logged());
    EXPECT_EQ(core::FacebookSession::fb_token(), TOKEN);
    EXPECT_EQ(core::FacebookSession::fb_uid(), "1015");
    EXPECT_EQ(core::FacebookSession::fb_name(), "Zuzana");
    // A silent login makes both requests, the name first and the friends after it.
    EXPECT_EQ(sdk().graphPaths, (std::vector<std::string>{"me", "me/friends"}));
    // The secret is sealed in the store; the plain values are session files.
    EXPECT_EQ(device->memoryStore().committed().count(core::Session::KEY_SOCIAL_TOKEN), 1u);
    EXPECT_EQ(device->memoryFiles().contents().count("session/fb_token"), 0u);
    EXPECT_EQ(device->memoryFiles().contents().at("session/fb_uid"), "1015");
}

TEST_P(SocialLoginTest, WithoutATokenTheStartNeedsALoginAndASecondManagerAnswersAtOnce) {
    auto manager = makeManager();
    device->runFrames(2);
    EXPECT_EQ(listener.needLogin, 1);
    // An application restart in the same process: the kit has started already.
    manager.reset();
    auto again = makeManager();
    // The counter runs on from the first manager, so two means one report each. The second came
    // without a frame, as there was no kit start to wait for.
    EXPECT_EQ(listener.needLogin, 2);
    EXPECT_EQ(sdk().startedWith.size(), 1u);
}

TEST_P(SocialLoginTest, EveryEndOfTheLoginDialogIsReported) {
    struct Case {
        const char* name;
        FakeSocialSdk::LoginAnswer answer;
        int success, canceled;
    };
    const Case cases[] = {
        {"success", FakeSocialSdk::success(TOKEN, "1015"), 1, 0},
        {"cancelled", FakeSocialSdk::cancelled(), 0, 1},
        // A failing kit must not leave the interface waiting for ever.
        {"error", FakeSocialSdk::failure("network unreachable"), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a newly started device and kit. The listener is not part of that, so its
        // counters are cleared separately.
        SetUp();
        listener.clear();
        auto manager = makeManager();
        // Lets the silent start finish without a token, so that what is counted afterwards comes
        // from the button.
        device->runFrames(2);
        // Put into a known state, so that the check below can tell whether the login changed it.
        core::FacebookSession::setFb_linked(false);
        sdk().loginAnswers = {c.answer};
        manager->fbConnectClick();
        ASSERT_EQ(sdk().logins.size(), 1u);
        EXPECT_EQ(sdk().logins[0], core::FacebookSystem::READ_PERMISSIONS);
        EXPECT_EQ(listener.success + listener.canceled, 0) << "answers come on a later frame";
        device->runFrames(3);
        // An error from the kit is expected as zero successes and one cancel, the same as a player
        // closing the dialog.
        EXPECT_EQ(listener.success, c.success);
        EXPECT_EQ(listener.canceled, c.canceled);
        EXPECT_EQ(manager->logged(), c.success == 1);
        EXPECT_FALSE(core::FacebookSession::fb_linked()) << "linking is the application's step";
        EXPECT_EQ(core::FacebookSession::fb_token(), c.success == 1 ? TOKEN : "");
    }
}

TEST_P(SocialLoginTest, ALoginThatNeverAnswersBlocksNoRetryAndALateAnswerStillCounts) {
    auto manager = makeManager();
    device->runFrames(2);
    // The answers are used in order: the first login is never answered, the second succeeds after
    // 6000 milliseconds.
    sdk().loginAnswers = {FakeSocialSdk::silence(), FakeSocialSdk::success(TOKEN, "1015", 6000)};
    manager->fbConnectClick();
    wait(5000);
    EXPECT_EQ(listener.success + listener.canceled, 0);
    // The player tries again after the wait ran out; the dialog opens again.
    manager->fbConnectClick();
    EXPECT_EQ(sdk().logins.size(), 2u);
    // 5000 of the 6000 milliseconds have passed since the second click, so there is nothing yet;
    // the next wait brings it to 6500 and the success arrives.
    wait(5000);
    EXPECT_EQ(listener.success, 0);
    wait(1500);
    EXPECT_EQ(listener.success, 1);
    EXPECT_EQ(core::FacebookSession::fb_token(), TOKEN);
}

TEST_P(SocialLoginTest, WithATokenHeldTheLoginSucceedsAtOnceWithoutTouchingTheSession) {
    auto manager = makeManager();
    device->runFrames(2);
    // The kit gets a token only after the start has finished, so the session knows nothing of it.
    sdk().token = runtime::SocialAccessToken{"other", "2020"};
    manager->fbConnectClick();
    // Reported within the click, with no frame run. The session stays without a token and no graph
    // request is made.
    EXPECT_EQ(listener.success, 1);
    EXPECT_TRUE(sdk().logins.empty());
    EXPECT_EQ(core::FacebookSession::fb_token(), "");
    EXPECT_TRUE(sdk().graphPaths.empty());
}

TEST_P(SocialLoginTest, LogoutEmptiesTheStoredToken) {
    sdk().token = runtime::SocialAccessToken{TOKEN, "1015"};
    auto manager = makeManager();
    device->runFrames(3);
    // Makes sure there is something to lose; otherwise the empty values after the logout would
    // prove nothing.
    ASSERT_EQ(core::Session::getS(core::Session::KEY_SOCIAL_TOKEN), TOKEN);
    manager->fbLogoutClick();
    device->runFrames(1);
    EXPECT_FALSE(manager->logged());
    EXPECT_EQ(sdk().logouts, 1);
    EXPECT_EQ(core::FacebookSession::fb_token(), "");
    EXPECT_EQ(core::Session::getS(core::Session::KEY_SOCIAL_TOKEN), "");
    // Reading again in a new process shows that the stored copy is gone too, not just the value in
    // memory.
    restartProcess();
    core::FacebookSession::init();
    EXPECT_EQ(core::FacebookSession::fb_token(), "");
}

TEST_P(SocialLoginTest, TheTokenAppearsInNoLogLine) {
    // The kit's own status report carries the token as its third field, so printing that report
    // whole would reveal it.
    sdk().statusOnStart = {{"status", "SESSION_OPEN", TOKEN}};
    sdk().token = runtime::SocialAccessToken{TOKEN, "1015"};
    auto manager = makeManager();
    device->runFrames(3);
    // The steps from here cover a click with a token held, a logout and a full login, so each of
    // these paths gets a chance to log.
    manager->fbConnectClick();
    manager->fbLogoutClick();
    sdk().loginAnswers = {FakeSocialSdk::success(TOKEN, "1015")};
    manager->fbConnectClick();
    device->runFrames(3);
    // With nothing printed the loop below would pass without checking a line.
    ASSERT_FALSE(printed.empty());
    for (const auto& line : printed) EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
    // The debug trace is a second record beside the printed lines and is searched as well.
    for (const auto& line : core::Debug::traceStack()) EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
}

TEST_P(SocialLoginTest, ADestroyedManagerLogsOutAndHearsNoLateAnswer) {
    auto manager = makeManager();
    device->runFrames(2);
    sdk().loginAnswers = {FakeSocialSdk::cancelled()};
    manager->fbConnectClick();
    // The manager goes away while the scripted cancel is still on its way. Destroying it logs out
    // of the kit, and the answer delivered afterwards reaches no listener.
    manager.reset();
    device->runFrames(3);
    EXPECT_EQ(sdk().logouts, 1);
    EXPECT_EQ(listener.canceled, 0);
}

TEST_P(SocialLoginTest, GiftAndInviteDialogsCarryTheEnvironmentsIds) {
    core::Switches::ENVIRONMENT = "test";
    auto manager = makeManager();
    manager->sendGifts({"11", "12"});
    manager->appInvite();
    ASSERT_EQ(sdk().requests.size(), 1u);
    EXPECT_EQ(sdk().requests[0].title, "Send Surprise Gifts to your Friends");
    EXPECT_EQ(sdk().requests[0].actionType, "send");
    EXPECT_EQ(sdk().requests[0].recipients, (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(sdk().requests[0].objectId, core::PlatformSettings::FB_GIFT_OBJECT_TEST);
    EXPECT_EQ(sdk().invites, (std::vector<std::string>{core::Session::APP_LINK_URL_TEST}));
    // The same manager is kept, so the gift object is looked up for each request; this environment
    // has none, which leaves the id empty.
    core::Switches::ENVIRONMENT = "localhost";
    manager->sendGifts({"11"});
    EXPECT_EQ(sdk().requests[1].objectId, "");
}

// Repeats the parameterised tests for both phone systems and uses the system's name as the suffix
// of each test name.
INSTANTIATE_TEST_SUITE_P(Phones, SocialLoginTest, ::testing::Values(OperatingSystem::Android, OperatingSystem::Ios),
                         [](const auto& p_info) { return std::string(platformtest::nameOf(p_info.param)); });

using SocialSessionTest = platformtest::PlatformFixture;

TEST_F(SocialSessionTest, TheDesktopStartsNoKit) {
    start(OperatingSystem::Desktop);
    // Everything native is switched on, so it is the desktop itself, not a missing kit, that keeps
    // the start from happening.
    native().setAll(true);
    Listener listener;
    core::FacebookSystem manager(native().socialSdk());
    manager.signalOnNeedLogin.add(&listener, &Listener::onNeedLogin);
    manager.init();
    device->runFrames(2);
    EXPECT_TRUE(native().socialSdk().startedWith.empty());
    EXPECT_EQ(listener.needLogin, 0);
    manager.destroy();
}

TEST_F(SocialSessionTest, APhoneWithoutTheKitNeedsALoginAndItsLoginButtonEndsAsACancel) {
    // The social kit is left switched off here, unlike in the parameterised tests.
    start(OperatingSystem::Android);
    Listener listener;
    core::FacebookSystem manager(native().socialSdk());
    manager.signalOnNeedLogin.add(&listener, &Listener::onNeedLogin);
    manager.signalOnLoginCanceled.add(&listener, &Listener::onCanceled);
    manager.init();
    // Reported during init(): without a kit there is no start whose answer could be awaited.
    EXPECT_EQ(listener.needLogin, 1);
    // No kit will answer the login: the waiting interface hears at once.
    manager.fbConnectClick();
    EXPECT_EQ(listener.canceled, 1);
    EXPECT_TRUE(native().socialSdk().logins.empty());
    manager.destroy();
}

TEST_F(SocialSessionTest, RestoringSkipsEmptyAndZeroValuesAndReadsTheLinkFlagStrictly) {
    start();
    struct Case {
        const char* uid;
        const char* linked;
        const char* name;
        std::string wantUid;
        bool wantLinked;
    };
    // Of the stored flags "0", "1", "true" and "yes", only "1" restores a linked account. A uid or
    // name of "0" comes back empty.
    for (const Case& c : {Case{"0", "0", "0", "", false}, Case{"77", "1", "Eva", "77", true},
                          Case{"", "true", "", "", false}, Case{"78", "yes", "Ida", "78", false}}) {
        // Drops what the previous case left in memory before the new values are saved and read by
        // init().
        restartProcess();
        core::SessionData::save("fb_uid", c.uid);
        core::SessionData::save("fb_login", c.linked);
        core::SessionData::save("fb_name", c.name);
        core::FacebookSession::init();
        EXPECT_EQ(core::FacebookSession::fb_uid(), c.wantUid);
        EXPECT_EQ(core::FacebookSession::fb_linked(), c.wantLinked);
        EXPECT_EQ(core::FacebookSession::fb_name(), c.wantUid.empty() ? "" : c.name);
    }
}

TEST_F(SocialSessionTest, TheTokenSurvivesARestartAndAPlainOldCopyMovesIntoTheStore) {
    start();
    core::FacebookSession::setFb_token(TOKEN);
    device->runFrames(1);
    restartProcess();
    core::FacebookSession::init();
    EXPECT_EQ(core::FacebookSession::fb_token(), TOKEN);
    // A token an older build left in the clear.
    core::Session::setS(core::Session::KEY_SOCIAL_TOKEN, "");
    core::SessionData::save("fb_token", "plainOld");
    restartProcess();
    core::FacebookSession::init();
    EXPECT_EQ(core::FacebookSession::fb_token(), "plainOld");
    // Moving the token also empties the plain copy, so it does not stay readable beside the store.
    EXPECT_EQ(core::SessionData::read("fb_token"), "");
}

TEST_F(SocialSessionTest, APageLoginLinksTheAccountAndMakesThisTheCanvasBuild) {
    start();
    // Starts from another platform name, so the later "facebook" is clearly the work of
    // pageLogin().
    core::Session::setPlatform("device");
    core::FacebookSession::pageLogin("1015", TOKEN);
    EXPECT_TRUE(core::FacebookSession::fb_linked());
    // The page hands over an id and a token but no name, so the id serves as the name.
    EXPECT_EQ(core::FacebookSession::fb_name(), "1015");
    EXPECT_EQ(core::FacebookSession::fb_uid(), "1015");
    EXPECT_EQ(core::Session::getS(core::Session::KEY_SOCIAL_TOKEN), TOKEN);
    EXPECT_EQ(core::Session::platform(), "facebook");
    core::FacebookSession::logout();
    EXPECT_FALSE(core::FacebookSession::fb_linked());
    EXPECT_EQ(core::Session::getS(core::Session::KEY_SOCIAL_TOKEN), "");
}

}  // namespace
