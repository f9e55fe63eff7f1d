/*
 * Drives a core::Platform against a recording page bridge and checks both directions of the
 * traffic. Outgoing dialogs land in page().calls as a function name with its arguments, while
 * answers are injected with pageCalls() and read after a frame has run. The platform name,
 * environment and ids are static session state, so a test sets them before the step that reads
 * them. Several tests change that state under a living platform to show that it is read at the
 * moment of the call.
 */
#include "core/platform/Platform.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "base/Json.h"
#include "core/platform/PlatformDevice.h"
#include "core/platform/PlatformFacebook.h"
#include "core/platform/PlatformSettings.h"

namespace {

using base::json::Json;

// Two callbacks on one object, each leaving its own number, so the vector shows which of them ran,
// how often and in what order.
struct Granted : base::Object {
    void first() { calls.push_back(1); }
    void second() { calls.push_back(2); }
    std::vector<int> calls;
};

struct InvitableListener : base::Object {
    void onFriends(const core::FriendList& p_list) {
        ++answers;
        // The names are replaced while the answers add up, so an empty list after a full one shows
        // as one more answer with no names.
        names.clear();
        for (const auto& f : p_list) names.push_back(f->name + "/" + f->fbid);
    }
    int answers = 0;
    std::vector<std::string> names;
};

class PlatformTest : public platformtest::PlatformFixture {
protected:
    // The canvas build: the page is there and the platform is "facebook".
    base::Owned<core::Platform> canvas(const std::string& p_platform = "facebook",
                                       const std::string& p_environment = "production") {
        // Starting again on each call gives an empty call record, which tests that build several
        // platforms rely on. The environment and platform name are set before the constructor,
        // because the platform name decides which implementation is made.
        start();
        core::Switches::ENVIRONMENT = p_environment;
        page().on = true;
        core::Session::setPlatform(p_platform);
        return base::makeOwned<core::Platform>(*friends, page());
    }
    support::FakePageBridge& page() { return native().pageBridge(); }
    std::vector<std::string> calledNames() {
        std::vector<std::string> names;
        for (const auto& c : page().calls) names.push_back(c.first);
        return names;
    }
    // Arguments are recorded as JSON text, so a string is held with its quotes; parsing gives the
    // bare value to compare.
    static std::string text(const std::string& p_json) { return Json::parse(p_json).get<std::string>(); }

    // A fixture member, so it outlives the platforms that tests keep in local variables.
    base::Owned<core::Friends> friends = base::makeOwned<core::Friends>();
};

TEST_F(PlatformTest, TheKindOfBuildPicksThePlatform) {
    struct Case {
        const char* platform;
        bool facebook, device, invite;
    };
    // The expected flags are Facebook implementation, device implementation and invite, in that
    // order. "localhost" shares the Facebook implementation, and "portal" allows invites although
    // it has neither class.
    for (const Case& c : {Case{"facebook", true, false, true}, Case{"localhost", true, false, true},
                          Case{"device", false, true, false}, Case{"portal", false, false, true}}) {
        SCOPED_TRACE(c.platform);
        auto platform = canvas(c.platform);
        EXPECT_EQ(dynamic_cast<core::PlatformFacebook*>(platform->INSTANCE()) != nullptr, c.facebook);
        EXPECT_EQ(dynamic_cast<core::PlatformDevice*>(platform->INSTANCE()) != nullptr, c.device);
        EXPECT_EQ(platform->isInviteEnabled(), c.invite);
    }
    // The portal has no implementation: everything is silent.
    auto portal = canvas("portal");
    EXPECT_FALSE(portal->hasPermission("user_friends"));
    // The signal can be null, so a caller has to check it before adding a listener.
    EXPECT_EQ(portal->signalOnInvitableFriends(), nullptr);
    portal->dialogInvite("1", "t", "m");
    portal->getInvitable();
    EXPECT_TRUE(page().calls.empty());
}

TEST_F(PlatformTest, TheDeviceOpensNoDialogAndInvitesItsGameFriends) {
    start(runtime::OperatingSystem::Android);
    core::Session::setPlatform("device");
    // These game friends are the source of the invitable list on a device; the first entry comes
    // out of the listener as "Eva/7".
    friends->parse(Json::parse(R"([{"fbid": "7", "name": "Eva"}, {"fbid": "8", "name": "Ida"}])"), nullptr);
    core::Platform platform(*friends, page());
    InvitableListener listener;
    platform.signalOnInvitableFriends()->add(&listener, &InvitableListener::onFriends);
    platform.getInvitable();
    // No frame has run since getInvitable(), so the device answers within the call itself.
    EXPECT_EQ(listener.answers, 1);
    EXPECT_EQ(listener.names, (std::vector<std::string>{"Eva/7", "Ida/8"}));
    // Asking for help and sending gifts are allowed here even though hasPermission() is false; the
    // device does not make them depend on the friends permission.
    EXPECT_TRUE(platform.canAskHelp());
    EXPECT_TRUE(platform.canSendGifts());
    EXPECT_FALSE(platform.hasPermission("user_friends"));
    platform.dialogGifts("7", "t", "m");
    platform.reloadGame("x=1");
    EXPECT_TRUE(page().calls.empty());
    // This platform is a plain local object, not one from makeOwned, so the test calls destroy()
    // itself.
    platform.destroy();
}

TEST_F(PlatformTest, PageCallbacksAreRegisteredAndDialogsCarryTheirArguments) {
    auto platform = canvas("facebook", "test");
    // Constructing the platform is enough to register these callbacks; no dialog has been opened
    // yet.
    EXPECT_EQ(page().registered.count("toAsPermissions"), 1u);
    EXPECT_EQ(page().registered.count("toAsInvitableFriends"), 1u);
    EXPECT_EQ(page().registered.count("toAsLogin"), 0u) << "the application registers the login";
    // Set after the platform was built, yet it arrives as the invite's fourth argument, so the
    // player id is read when the dialog opens.
    core::Session::setPID("4242");
    platform->dialogInvite("1,2", "Title", "Message");
    platform->dialogRequest("3", "T", "M");
    platform->dialogGifts("1,2", "Gift", "For you");
    EXPECT_EQ(calledNames(), (std::vector<std::string>{"fromAsInvite", "fromAsRequest", "fromAsGifts"}));
    EXPECT_EQ(page().calls[0].second.size(), 4u);
    EXPECT_EQ(text(page().calls[0].second[3]), "4242");
    // For gifts the fourth argument is the gift object of the current environment, not the player
    // id.
    EXPECT_EQ(text(page().calls[2].second[3]), core::PlatformSettings::FB_GIFT_OBJECT_TEST);
    // Outside the three environments the gift has no object.
    core::Switches::ENVIRONMENT = "localhost";
    platform->dialogGifts("1", "Gift", "For you");
    EXPECT_EQ(text(page().calls[3].second[3]), "");
}

TEST_F(PlatformTest, OnlyTheLastPermissionRequestIsAnsweredAndOnlyGrantedCounts) {
    auto platform = canvas();
    Granted granted;
    platform->dialogPermission("user_friends", core::PermissionCallback::of(&granted, &Granted::first));
    // The second request replaces the callback of the first, which is then never run: the calls
    // end up as {2}, not {1, 2}.
    platform->dialogPermission("user_friends", core::PermissionCallback::of(&granted, &Granted::second));
    page().pageCalls("toAsPermissions", {R"({"data":[{"permission":"user_friends","status":"declined"}]})"});
    device->runFrames(1);
    // The callback runs although the answer was "declined". It tells that an answer came, and
    // hasPermission() has to be asked for the result.
    EXPECT_EQ(granted.calls, (std::vector<int>{2}));
    EXPECT_FALSE(platform->hasPermission("user_friends"));
    // The callback ran once and is gone; no answer at all changes nothing.
    page().pageCalls("toAsPermissions", {R"({"data":[{"permission":"user_friends","status":"granted"}]})"});
    page().pageCalls("toAsPermissions", {});
    device->runFrames(1);
    EXPECT_EQ(granted.calls.size(), 1u);
    EXPECT_TRUE(platform->hasPermission("user_friends"));
    // An answer without a "data" list still replaces what was known, so the permission is lost.
    // That differs from the call with no arguments above, which leaves it in place.
    page().pageCalls("toAsPermissions", {R"({"result":1})"});
    device->runFrames(1);
    EXPECT_FALSE(platform->hasPermission("user_friends"));
}

TEST_F(PlatformTest, WithoutTheFriendsPermissionEveryAskGoesToThePage) {
    auto platform = canvas();
    // These questions have a side effect: each one that finds the permission missing opens the
    // page's permission dialog, hence two calls for two questions.
    EXPECT_FALSE(platform->canAskHelp());
    EXPECT_FALSE(platform->canSendGifts());
    EXPECT_EQ(calledNames(), (std::vector<std::string>{"fromAsPermission", "fromAsPermission"}));
    EXPECT_EQ(text(page().calls[0].second[0]), "user_friends");
    page().pageCalls("toAsPermissions", {R"({"data":[{"permission":"user_friends","status":"granted"}]})"});
    device->runFrames(1);
    EXPECT_TRUE(platform->canSendGifts());
    // Still the two earlier calls, because a granted permission is answered without going to the
    // page.
    EXPECT_EQ(page().calls.size(), 2u);
}

TEST_F(PlatformTest, APublishAnswerRunsThePendingCallbackOnlyOnSuccess) {
    auto platform = canvas();
    Granted granted;
    platform->dialogPermission("publish_actions", core::PermissionCallback::of(&granted, &Granted::first));
    // Both answers arrive before the frame runs. Result 0 drops the pending callback, so the
    // result 1 behind it finds nothing to run.
    page().pageCalls("toAsPublishToFb", {R"({"result":0})"});
    page().pageCalls("toAsPublishToFb", {R"({"result":1})"});
    device->runFrames(1);
    EXPECT_TRUE(granted.calls.empty()) << "the first answer cleared it";
    // A callback serves one answer, so the request has to be made again before a success can run
    // it.
    platform->dialogPermission("publish_actions", core::PermissionCallback::of(&granted, &Granted::first));
    page().pageCalls("toAsPublishToFb", {R"({"result":1})"});
    device->runFrames(1);
    EXPECT_EQ(granted.calls, (std::vector<int>{1}));
}

TEST_F(PlatformTest, InvitableFriendsFromThePageAndTheirFailures) {
    auto platform = canvas();
    InvitableListener listener;
    platform->signalOnInvitableFriends()->add(&listener, &InvitableListener::onFriends);
    platform->getInvitable();
    EXPECT_EQ(calledNames(), (std::vector<std::string>{"fromAsInvitableFriends"}));
    // One id is a string and the other a number; both must reach the listener as text, "55" and
    // "56".
    page().pageCalls("toAsInvitableFriends", {R"({"data":[{"id":"55","name":"Oto"},{"id":56,"name":"Ema"}]})"});
    device->runFrames(1);
    EXPECT_EQ(listener.names, (std::vector<std::string>{"Oto/55", "Ema/56"}));
    // An "error" field outweighs the data beside it, so id "1" is not delivered. Each of these
    // failures still produces an answer with an empty list, so a waiting listener is not left
    // hanging.
    for (const char* answer : {R"({"error":"denied","data":[{"id":"1"}]})", R"({})", "not json"}) {
        page().pageCalls("toAsInvitableFriends", {answer});
    }
    page().pageCalls("toAsInvitableFriends", {});
    device->runFrames(1);
    // One good answer, three bad ones from the loop and one without arguments make five.
    EXPECT_EQ(listener.answers, 5);
    EXPECT_TRUE(listener.names.empty());
}

TEST_F(PlatformTest, ReloadingBuildsTheCanvasAddressAndSendsItOnlyFromThePage) {
    auto platform = canvas();
    // The epoch is in seconds with a fraction. The address carries whole milliseconds, so
    // 1700000123.456 becomes r=1700000123456, ahead of the caller's own parameters.
    device->setEpoch(1'700'000'123.456);
    platform->reloadGame("level=5");
    ASSERT_EQ(calledNames(), (std::vector<std::string>{"fromAsReload"}));
    EXPECT_EQ(text(page().calls[0].second[0]), core::PlatformSettings::CANVAS_PAGE_LIVE + "&r=1700000123456&level=5");
    // Released first, because the next canvas() call starts the fixture again.
    platform.reset();
    // On "localhost" the address is built but nothing is sent.
    auto local = canvas("localhost");
    local->reloadGame();
    EXPECT_TRUE(page().calls.empty());
    local.reset();
    // An environment without a canvas page reloads nothing.
    auto none = canvas("facebook", "staging");
    // An unknown environment gives an empty page address, and reloadGame() then sends nothing even
    // though the page is there.
    EXPECT_EQ(none->INSTANCE()->CANVAS_PAGE(), "");
    none->reloadGame("x");
    EXPECT_TRUE(page().calls.empty());
}

TEST_F(PlatformTest, SharingNeedsASocialId) {
    auto platform = canvas();
    EXPECT_FALSE(platform->canShareRewards());
    // The text "0" counts as having no social id, just like the unset id before it.
    core::FacebookSession::setFb_uid("0");
    EXPECT_FALSE(platform->canSharePhoto());
    core::FacebookSession::setFb_uid("1015");
    EXPECT_TRUE(platform->canShareRewards());
    // The id is still set; changing the platform name alone withdraws sharing from the same
    // object.
    core::Session::setPlatform("device");
    EXPECT_FALSE(platform->canShareRewards());
}

}  // namespace
