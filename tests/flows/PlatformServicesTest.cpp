// The platform services in the running program: a phone and a desktop reach
// the connect with their social login, device id, attribution, friends and
// platform in place, register for push after the answer, and build all of it
// anew on a restart. The canvas page logs the player in through its bridge.
#include <fstream>
#include <sstream>

#include "AppFakes.h"
#include "core/friends/AvatarSprite.h"
#include "core/platform/PlatformDevice.h"
#include "core/push/PushNotificationSystem.h"
#include "core/render/ostrel/TextureManager.h"
#include "support/TestFiles.h"

namespace flows {
namespace {

// The servers stay silent; the pictures, which the start-up waits for, are
// simply not there.
void holdTheServerButNotThePictures(support::VirtualDevice& p_device) {
    p_device.scriptedHttp().setHoldUnanswered(true);
    runtime::HttpResponse missing;
    missing.status = 404;
    missing.error = "not found";
    p_device.scriptedHttp().route("file:", missing);
    p_device.scriptedHttp().route(core::Session::PATH_ASSETS_DEVICE, missing);  // a phone's
}

using runtime::OperatingSystem;

constexpr const char* SERVER = "http://game.test/server.php";
constexpr const char* API = "http://api.test/api/";
constexpr const char* PICTURE = "http://pictures.test/eva.png";
constexpr const char* ANDROID_ID = "a1b2c3d4e5f60718";

// One answer for every packet: the connect's entry and a friend list.
runtime::HttpResponse serverAnswer() {
    const Json connect{{"action", "app:connect"},
                       {"token", "session-1"},
                       {"pid", 77},
                       {"load",
                        {{"result", 1},
                         {"avatar", "http://pictures.test/me.png"},
                         {"game", {{"pid_fb", nullptr}}},
                         {"version", 6},
                         {"friends_not_installed", Json::array({{{"fbid", "2020"}, {"name", "Ola"}}})},
                         {"settings", Json::object()}}}};
    const Json friends{{"action", "game:act_get_friends"},
                       {"friends", Json::array({{{"id_friend", 12}, {"fbid", "1015"}, {"pictureurl", PICTURE}}})}};
    return {200, Json{{"result", 1}, {"id", 1}, {"output", {connect, friends}}}.dump(), ""};
}

// The first action of each packet the game sent to its server, oldest first.
std::vector<Json> sentActions(support::VirtualDevice& p_device) {
    std::vector<Json> actions;
    for (const auto& request : p_device.scriptedHttp().requests()) {
        if (request.url.rfind(SERVER, 0) != 0) continue;
        const Json packet = Json::parse(request.body, nullptr, false);
        if (packet.is_discarded()) continue;
        for (const Json& action : packet.value("actions", Json::array())) actions.push_back(action);
    }
    return actions;
}

std::optional<Json> sentData(support::VirtualDevice& p_device, const std::string& p_action) {
    for (const Json& action : sentActions(p_device)) {
        if (action.value("action", std::string()) == p_action) return action["data"];
    }
    return std::nullopt;
}

struct DeviceKind {
    const char* name;
    OperatingSystem os;
};

void PrintTo(const DeviceKind& p_kind, std::ostream* p_out) { *p_out << p_kind.name; }

class PlatformServicesFlow : public AppFlow, public ::testing::WithParamInterface<DeviceKind> {
protected:
    bool phone() const { return GetParam().os != OperatingSystem::Desktop; }

    support::VirtualDevice& startDevice() {
        support::VirtualDevice::Options options = withGraphics({{"SERVER_URL", SERVER}, {"API_URL", API}});
        options.os = GetParam().os;
        support::VirtualDevice& device = makeDevice(options);
        support::ScriptedNativeServices& native = device.scriptedNative();
        if (phone()) {
            // A phone has its kits; it has no hosting page.
            native.service(native.socialSdk()).on = true;
            native.service(native.nativeExtension()).on = true;
            native.service(native.push()).on = true;
            native.service(native.attribution()).on = true;
            native.nativeExtension().answers["getAndroidId"] = ANDROID_ID;
        }
        device.scriptedHttp().route(SERVER, serverAnswer());
        device.scriptedHttp().route(
            PICTURE,
            {200, support::readFile(device.contentRoot() + "/exports/DYNAMIC/icon_moves_reward.png").value_or(""), ""});
        start(device);
        return device;
    }
    bool runUntil(support::VirtualDevice& p_device, const std::function<bool()>& p_done, int p_frames = 300) {
        for (int i = 0; i < p_frames && !p_done(); ++i) p_device.runFrames(1, TICK_FRAME_MS);
        return p_done();
    }
    core::Application& app() { return *main->application(); }
};

TEST_P(PlatformServicesFlow, TheConnectGoesOutWithTheServicesOfTheDeviceInPlace) {
    support::VirtualDevice& device = startDevice();
    ASSERT_TRUE(runUntil(device, [&] { return log.count("gui.onStartConnecting") > 0; }));
    support::ScriptedNativeServices& native = device.scriptedNative();

    EXPECT_EQ(core::Switches::PLATFORM, "device");
    ASSERT_NE(app().friends(), nullptr);
    ASSERT_NE(app().platform(), nullptr);
    EXPECT_NE(dynamic_cast<core::PlatformDevice*>(app().platform()->INSTANCE()), nullptr);
    // Only a phone starts the social network's kit and tracks its install.
    EXPECT_EQ(app().fbManager() != nullptr, phone());
    EXPECT_EQ(native.socialSdk().startedWith.size(), phone() ? 1u : 0u);
    EXPECT_EQ(native.attribution().trackingStarts, phone() ? 1 : 0);
    EXPECT_EQ(native.attribution().conversionRequests, phone() ? 1 : 0);
    // The first start knows no player id yet.
    EXPECT_EQ(native.attribution().userIds, phone() ? std::vector<std::string>{""} : std::vector<std::string>{});

    const std::string deviceId = phone() ? ANDROID_ID : "";
    EXPECT_EQ(core::Session::DEVICE_ID(), deviceId);
    ASSERT_TRUE(runUntil(device, [&] { return sentData(device, "app:connect").has_value(); }));
    const Json connect = *sentData(device, "app:connect");
    EXPECT_EQ(connect["did"], deviceId);
    EXPECT_EQ(connect["load_from_fb"], 0);
    EXPECT_EQ(connect["capabilities"]["exact_platform"], phone() ? "android" : "desktop");

    // The answer links nothing, registers for push and lists a friend whose
    // picture becomes a real sprite of the engine.
    ASSERT_TRUE(runUntil(device, [&] { return log.count("gui.onGetFriends") > 0; }));
    EXPECT_FALSE(core::FacebookSession::fb_linked());
    EXPECT_EQ(core::FacebookSession::avatar, "http://pictures.test/me.png");
    ASSERT_NE(app().pushSystem(), nullptr);
    ASSERT_NE(core::PushNotificationSystem::registration(), nullptr);
    if (phone()) {
        EXPECT_EQ(native.nativeExtension().callsOf("registerGCM"), 1);
    } else {
        // A desktop has no push service and posts the placeholder token.
        EXPECT_EQ(core::PushNotificationSystem::registration()->postedToken(),
                  core::PushNotification::PLACEHOLDER_TOKEN);
    }
    // The friends who do not play yet are kept as the connect sent them.
    EXPECT_EQ(app().friends()->not_installed(), Json::array({{{"fbid", "2020"}, {"name", "Ola"}}}));
    ASSERT_EQ(app().friends()->friends().size(), 1u);
    const core::Friend& eva = *app().friends()->friends().front();
    ASSERT_TRUE(runUntil(device, [&] { return !eva.pictureRequested(); }));
    const auto* avatar = dynamic_cast<const core::AvatarSprite*>(eva.avatarSprite());
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(core::TextureManager::getTexture("friend1015"), nullptr);
    EXPECT_NEAR(avatar->sprite()->width(), core::Friend::AVATAR_SIZE, 1);
    EXPECT_FALSE(main->errorScreen().shown()) << main->errorScreen().message();
}

TEST_P(PlatformServicesFlow, ARestartBuildsTheServicesAnewAndLetsTheOldOnesGo) {
    support::VirtualDevice& device = startDevice();
    ASSERT_TRUE(runUntil(device, [&] { return log.count("gui.onGetFriends") > 0; }));
    support::ScriptedNativeServices& native = device.scriptedNative();
    const core::Application* before = main->application();

    gui->signalOnReset().dispatch();
    ASSERT_TRUE(runUntil(device, [&] { return main->application() != before && app().initialized(); }));
    ASSERT_TRUE(runUntil(device, [&] { return log.count("gui.onGetFriends") > 1; }));
    EXPECT_EQ(app().fbManager() != nullptr, phone());
    // The old login manager logged the kit out; the kit started once in the process.
    EXPECT_EQ(native.socialSdk().logouts, phone() ? 1 : 0);
    EXPECT_EQ(native.socialSdk().startedWith.size(), phone() ? 1u : 0u);
    EXPECT_EQ(native.attribution().trackingStarts, phone() ? 2 : 0);
    // Each start registers once; the earlier registration no longer listens.
    if (phone()) {
        EXPECT_EQ(native.nativeExtension().callsOf("registerGCM"), 2);
        native.nativeExtension().report("GCM_TOKEN", "token-9");
        int posts = 0;
        device.runFrames(3, TICK_FRAME_MS);
        for (const auto& request : device.scriptedHttp().requests()) {
            posts += request.url.find("a=push_token") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(posts, 1);
    }
    ASSERT_EQ(app().friends()->friends().size(), 1u);
    EXPECT_FALSE(main->errorScreen().shown()) << main->errorScreen().message();
}

INSTANTIATE_TEST_SUITE_P(Devices, PlatformServicesFlow,
                         ::testing::Values(DeviceKind{"Android", OperatingSystem::Android},
                                           DeviceKind{"Desktop", OperatingSystem::Desktop}),
                         [](const auto& p_info) { return std::string(p_info.param.name); });

// The logins' start-ups, which wait for the connect to go out.
class LoginFlow : public AppFlow {
protected:
    // Runs frame by frame until the packet's data has gone out, for at most p_frames.
    std::optional<Json> awaitSent(support::VirtualDevice& p_device, const std::string& p_action, int p_frames = 300) {
        std::optional<Json> data;
        for (int i = 0; i < p_frames && !data; ++i) {
            p_device.runFrames(1, TICK_FRAME_MS);
            data = sentData(p_device, p_action);
        }
        return data;
    }
};

// A phone whose social kit still holds the player's token logs in silently:
// the connect carries the link, and no separate login goes out.
TEST_F(LoginFlow, ASilentPhoneLoginLinksTheConnectItself) {
    support::VirtualDevice::Options options = withGraphics({{"SERVER_URL", SERVER}});
    options.os = OperatingSystem::Android;
    support::VirtualDevice& device = makeDevice(options);
    support::ScriptedNativeServices& native = device.scriptedNative();
    native.service(native.socialSdk()).on = true;
    native.socialSdk().token = runtime::SocialAccessToken{"sdk-token", "5550001"};
    native.socialSdk().graph["me"] = R"({"name": "Eva"})";
    holdTheServerButNotThePictures(device);
    start(device);
    const std::optional<Json> connect = awaitSent(device, "app:connect");
    ASSERT_TRUE(connect);
    EXPECT_EQ((*connect)["fbid"], "5550001");
    EXPECT_EQ((*connect)["access_token"], "sdk-token");
    EXPECT_EQ((*connect)["load_from_fb"], 1);
    device.runFrames(5, TICK_FRAME_MS);
    EXPECT_FALSE(sentData(device, "game:act_fb_login"));
    EXPECT_EQ(core::FacebookSession::fb_name(), "Eva");
}

// The canvas page hands its login over the bridge: the game connects as that
// social user, and the page's console shows the game's log.
TEST_F(LoginFlow, TheCanvasPageLogsThePlayerInThroughItsBridge) {
    support::VirtualDevice& device = makeDevice(withGraphics({{"SERVER_URL", SERVER}, {"PLATFORM", "1"}}));
    support::FakePageBridge& page = device.scriptedNative().pageBridge();
    page.on = true;
    holdTheServerButNotThePictures(device);
    start(device);
    for (int i = 0; i < 300 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    // Without a social user the canvas start-up finishes with no connect.
    ASSERT_TRUE(main->application()->initialized());
    EXPECT_FALSE(sentData(device, "app:connect"));
    EXPECT_EQ(page.registered.count(core::Application::PAGE_LOGIN), 1u);

    page.pageCalls(core::Application::PAGE_LOGIN, {R"("5550001")", R"("page-token")"});
    // The client's first packet goes out with its regular send, at most 30 s on.
    const std::optional<Json> connect = awaitSent(device, "app:connect", 2000);
    ASSERT_TRUE(connect);
    EXPECT_EQ((*connect)["fbid"], "5550001");
    EXPECT_EQ((*connect)["access_token"], "page-token");
    EXPECT_EQ((*connect)["pid"], "");
    EXPECT_EQ(log.count("gui.onConnectFBConfirmed 0"), 1);
    EXPECT_TRUE(core::FacebookSession::fb_linked());
    // The token lives in the encrypted store only.
    EXPECT_EQ(core::Session::socialToken(), "page-token");
    bool logged = false;
    for (const auto& [function, arguments] : page.calls) {
        logged = logged ||
                 (function == "console.info" && !arguments.empty() && arguments[0].find("[Appl]") != std::string::npos);
    }
    EXPECT_TRUE(logged);

    // The GUI's login button asks the page to log in.
    gui->signalOnFBLogin().dispatch();
    EXPECT_EQ(page.calls.back().first, core::Application::PAGE_ASK_LOGIN);
    EXPECT_EQ(log.count("game.onFBCanceled"), 0);
    // With the page gone nothing will answer, so the waiting interface is told at once.
    page.on = false;
    gui->signalOnFBLogin().dispatch();
    EXPECT_EQ(log.count("game.onFBCanceled"), 1);
}

// A page whose user is signed in already hands the login over as soon as the
// game listens, long before its data is in: the start-up then connects as
// that user, at once and once.
TEST_F(LoginFlow, ACanvasLoginDuringTheLoadingConnectsWhenTheStartUpDoes) {
    support::VirtualDevice& device = makeDevice(withGraphics({{"SERVER_URL", SERVER}, {"PLATFORM", "1"}}));
    support::FakePageBridge& page = device.scriptedNative().pageBridge();
    page.on = true;
    holdTheServerButNotThePictures(device);
    start(device);
    ASSERT_FALSE(main->application()->initialized());
    page.pageCalls(core::Application::PAGE_LOGIN, {R"("5550003")", R"("early-token")"});
    const std::optional<Json> connect = awaitSent(device, "app:connect");
    ASSERT_TRUE(connect);
    EXPECT_EQ((*connect)["fbid"], "5550003");
    EXPECT_EQ((*connect)["access_token"], "early-token");
    EXPECT_EQ((*connect)["platform"], "facebook");
    // The connect carries the progress as the start-up loaded it.
    ASSERT_GE(log.index("game.initProgress"), 0);
    EXPECT_GT(log.index("progress.exportData"), log.index("game.initProgress"));
    EXPECT_EQ(log.count("gui.onConnectFBConfirmed 0"), 1);
    device.runFrames(30, TICK_FRAME_MS);
    int connects = 0;
    for (const Json& action : sentActions(device)) connects += action.value("action", std::string()) == "app:connect";
    EXPECT_EQ(connects, 1);
}

// A page that hands its user in at start has the game connect as that user at once.
TEST_F(LoginFlow, ACanvasUserHandedInAtStartConnectsAtOnce) {
    support::VirtualDevice& device = makeDevice(
        withGraphics({{"SERVER_URL", SERVER}, {"PLATFORM", "1"}, {"FBID", "5550002"}, {"FBTOKEN", "start-token"}}));
    holdTheServerButNotThePictures(device);
    start(device);
    const std::optional<Json> connect = awaitSent(device, "app:connect");
    ASSERT_TRUE(connect);
    EXPECT_EQ((*connect)["fbid"], "5550002");
    EXPECT_EQ((*connect)["access_token"], "start-token");
    EXPECT_EQ((*connect)["load_from_fb"], 1);
    EXPECT_EQ(core::FacebookSession::fb_name(), "5550002");
    EXPECT_FALSE(main->application()->initialized());  // waiting for the answer
}

}  // namespace
}  // namespace flows
