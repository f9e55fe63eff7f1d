// A returning player on a fresh machine, whose progress lives only on the
// game server: the connect or the social login brings it back, and the map
// opens at his last level without the intro. The server speaks the protocol
// as the game's design gives it, and refuses any request it does not know.
#include <gtest/gtest.h>

#include "FaultPlay.h"
#include "Player.h"
#include "support/FakeServer.h"
#include "support/ServerPeer.h"

namespace flows {
namespace {

using support::FakeServer;
using support::GameDriver;
using support::ServerPeer;
using Json = nlohmann::ordered_json;
using runtime::OperatingSystem;

constexpr const char* ANDROID_ID = "a1b2c3d4e5f60718";
constexpr const char* SOCIAL_ID = "5550001";
constexpr int SERVER_LAST_LEVEL = 33;
// Both values differ from what a new player holds: his gold is 29, as a test below shows, so
// finding 321 proves that the server's copy was taken.
constexpr int SERVER_GOLD = 321;

// Streamed into an assertion, which evaluates its message on failure alone, so a passing test does
// not pay for joining the whole log.
std::string dumpLog(GameDriver& p_driver) {
    std::string out;
    for (const auto& line : p_driver.log()) out += line + "\n";
    return out;
}

// Holds the server side and at most one running game. A test fills the peer with accounts first
// and then calls start(), because the game may connect as soon as it runs.
class ServerCopyFlow : public ::testing::Test {
protected:
    void SetUp() override { peer.attach(server); }
    void TearDown() override {
        // The game goes first, while its server still answers, and the server stops next. The
        // peer's verdict comes last, so that it covers requests made up to the very end of the
        // game.
        m_driver.reset();
        server.stop();
        peer.expectNoViolations();
    }

    // Starts the game against this fixture's server. The fixture owns the returned driver: the
    // reference holds until TearDown or another start(). p_prepare may be empty, and otherwise
    // sets up the device after the peer has been given its clock.
    GameDriver& start(OperatingSystem p_os, std::map<std::string, std::string> p_parameters,
                      std::function<void(support::VirtualDevice&)> p_prepare) {
        GameDriver::Options options;
        options.os = p_os;
        options.parameters = {
            {"SERVER_URL", server.gameUrl()}, {"STATS_URL", server.statsUrl()}, {"API_URL", server.apiUrl()}};
        // A phone reads the baked content as a desktop does.
        const std::string content = support::VirtualDevice::buildFolder() + "/content";
        options.parameters["DEFINITIONS_URL"] = "file:" + content + "/definitions/";
        options.parameters["ASSETS_URL"] = "file:" + content + "/";
        // merge() adds only the keys that are not there yet. A test can add FBID or FBTOKEN this
        // way, but a SERVER_URL given in p_parameters would be left out and the fixture's own
        // would stand.
        options.parameters.merge(p_parameters);
        options.prepare = [this, p_prepare](support::VirtualDevice& p_device) {
            support::VirtualDevice* device = &p_device;
            // The peer tells time by the device's clock and not by the host's, so times in its
            // replies agree with the game's. The lambda keeps a bare pointer and may be asked only
            // while that device lives.
            peer.setClock([device] { return static_cast<std::int64_t>(device->clock().epochSeconds()); });
            if (p_prepare) p_prepare(p_device);
        };
        m_driver = std::make_unique<GameDriver>(options);
        return *m_driver;
    }
    // Looks the progress up anew at each call, so callers do not hold on to an old object. It
    // gives null when a cast fails, but it needs a started driver whose application already
    // exists.
    game::Progress* progress() {
        auto* system = dynamic_cast<game::GameSystem*>(m_driver->application()->gameSystem());
        return system != nullptr ? dynamic_cast<game::Progress*>(system->progress()) : nullptr;
    }
    // The map stands at the server's last level.
    void expectTheServersMap(GameDriver& p_driver) {
        // A failed ASSERT in this helper leaves the helper only, and the calling test goes on
        // after it. That is why the tests make this call their last step or follow it with checks
        // that stand on their own.
        ASSERT_TRUE(walkHome(p_driver, 12, 1500))
            << "the map did not come: " << p_driver.main().errorScreen().message();
        ASSERT_NE(progress(), nullptr);
        EXPECT_EQ(progress()->completed_level(), SERVER_LAST_LEVEL);
        gui::GUISystem* gui = guiOf(p_driver);
        ASSERT_NE(gui, nullptr);
        EXPECT_EQ(gui->menuScreen()->currentDisease(), progress()->current_disease());
        // The session holds text, so the level is compared as "33". This looks past the progress
        // in memory to what was stored on this machine.
        EXPECT_EQ(core::Session::getS("last_level"), std::to_string(SERVER_LAST_LEVEL)) << "the copy is saved here";
        EXPECT_FALSE(p_driver.logged("prazdny progres"));
    }

    FakeServer server;
    ServerPeer peer;

private:
    // Declared last and so destroyed first: even without TearDown the game would go before the
    // peer and the server it talks to.
    std::unique_ptr<GameDriver> m_driver;
};

struct FreshMachine {
    const char* name;
    OperatingSystem os;
    std::map<std::string, std::string> parameters;
    // How the server knows the player: the device's id or the social id handed in.
    bool byDevice;
};

// GoogleTest finds this by the type's namespace and prints the name for a failed case; without it
// the struct would be shown as raw bytes.
void PrintTo(const FreshMachine& p_machine, std::ostream* p_out) { *p_out << p_machine.name; }

// Adds the parameter to the shared fixture by a second base, so that ServerCopyFlow itself stays
// usable with plain TEST_F.
class ConnectCopyFlow : public ServerCopyFlow, public ::testing::WithParamInterface<FreshMachine> {};

TEST_P(ConnectCopyFlow, TheConnectBringsTheServersCopyBackWithoutTheIntro) {
    ServerPeer::Account returning;
    returning.progress = ServerPeer::progressCopy(SERVER_LAST_LEVEL, SERVER_GOLD);
    // The account gets one identity only. A phone that is found must have been found by its device
    // id, and a desktop by its social id, with no other way to match.
    if (GetParam().byDevice) {
        returning.did = ANDROID_ID;
    } else {
        returning.socialId = SOCIAL_ID;
    }
    const int pid = peer.addAccount(returning);
    GameDriver& driver = start(GetParam().os, GetParam().parameters, [](support::VirtualDevice& p_device) {
        support::ScriptedNativeServices& native = p_device.scriptedNative();
        native.service(native.nativeExtension()).on = true;
        // Both machines get this answer, but in the social case no account carries the device id,
        // so it cannot bring the copy back there.
        native.nativeExtension().answers["getAndroidId"] = ANDROID_ID;
    });
    bool introShown = false;
    ASSERT_TRUE(driver.waitUntil(
        [&] {
            core::Application* app = driver.application();
            // Remembers an intro seen at any poll. Looking once after the start would miss an
            // intro that had opened and closed again in between.
            introShown = introShown || (app != nullptr && app->intro() != nullptr);
            return app != nullptr && app->initialized();
        },
        3000))
        << dumpLog(driver);
    EXPECT_EQ(core::Session::PID(), std::to_string(pid));
    ASSERT_NE(progress(), nullptr);
    EXPECT_EQ(progress()->resources().gold(), SERVER_GOLD);
    expectTheServersMap(driver);
    EXPECT_FALSE(introShown);
    EXPECT_FALSE(driver.application()->intro());
}

// The name of each machine becomes part of the test's name, so it may hold only letters, digits
// and underscores, and no two may be the same.
INSTANTIATE_TEST_SUITE_P(Machines, ConnectCopyFlow,
                         ::testing::Values(FreshMachine{"PhoneReinstalled", OperatingSystem::Android, {}, true},
                                           FreshMachine{"SocialIdHandedIn",
                                                        OperatingSystem::Desktop,
                                                        {{"FBID", SOCIAL_ID}, {"FBTOKEN", "t"}},
                                                        false}),
                         [](const auto& p_info) { return std::string(p_info.param.name); });

// A reply of absurd values: what fits is kept, the rest is dropped, and the
// player's energy neither refills nor stops.
TEST_F(ServerCopyFlow, AnAbsurdConnectReplyKeepsOnlyWhatFits) {
    ServerPeer::Account returning;
    returning.socialId = SOCIAL_ID;
    const int pid = peer.addAccount(returning);
    std::int64_t startedAt = 0;
    // The change is made when a reply is built, not here. That lets it read startedAt, which is
    // still 0 now and is set while the device is prepared, before the game connects.
    peer.setAmend([&](const std::string& p_action, Json& p_entry) {
        if (p_action != "app:connect") return;
        Json& load = p_entry["load"];
        Json copy = ServerPeer::progressCopy(SERVER_LAST_LEVEL, SERVER_GOLD);
        copy["resources"][1]["amount"] = 2;
        copy["resources"][1]["collected_time"] = startedAt - 60;
        copy["resources"][3]["amount"] = -900;
        copy["heroes"] = "none";
        // update() replaces the keys that both objects have and leaves the others of the load
        // alone. The single fields set below come after it, so the copy cannot overwrite them.
        load.update(copy);
        load["user_type"] = std::string(1000, 'u');
        load["rate"] = -7;
        load["avatar"] = "javascript:alert(1)";
        load["settings"] = {{"gfx", 1}, {"music", 1}, {"lang", std::string(1000, 'x')}};
        // This one stands on the entry itself, beside "load" and not inside it.
        p_entry["collectedTime"] = 0;
    });
    GameDriver& driver =
        start(OperatingSystem::Desktop, {{"FBID", SOCIAL_ID}, {"FBTOKEN", "t"}}, [&](support::VirtualDevice& p_device) {
            startedAt = static_cast<std::int64_t>(p_device.clock().epochSeconds());
        });
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_NE(progress(), nullptr);
    EXPECT_EQ(core::Session::PID(), std::to_string(pid));
    EXPECT_EQ(progress()->completed_level(), SERVER_LAST_LEVEL) << "what fits is kept";
    EXPECT_EQ(core::Session::getS("user_type"), "user") << "the start's own stays";
    EXPECT_EQ(core::Session::user_rate(), 0);
    EXPECT_EQ(core::FacebookSession::avatar, "");
    EXPECT_EQ(base::json::text(progress()->settings(), "lang"), "EN");
    // Neither the copy's 321 nor the -900 put over it: a refused amount leaves what the player
    // had.
    EXPECT_EQ(progress()->resources().gold(), 29) << "the new player's gold stays";
    // Ten seconds on, the energy has not been refilled from a time base of 0.
    driver.advance(10000);
    EXPECT_EQ(progress()->resources().energy(), 2);
    EXPECT_TRUE(driver.logged("the server's collectedTime is not kept"));
    EXPECT_TRUE(driver.logged("the server's user_type is not kept"));
}

// A hostile server's connect, to a player who won three levels with the sound
// off: every list entry that names nothing the game knows, or holds a number
// the game never gives, is dropped; a list left with nothing and a refused
// setting keep the player's own; and nothing of it reaches the save.
TEST_F(ServerCopyFlow, AHostileReplyLeavesNoEntryOfItsListsInTheSave) {
    // One copy serves as the player's save and as the base of the hostile reply, so the two differ
    // only in the parts replaced below.
    const Json own = ServerPeer::progressCopy(3, SERVER_GOLD);
    ServerPeer::Account hostile;
    hostile.socialId = SOCIAL_ID;
    hostile.progress = own;
    // 2147483647 is the largest 32-bit signed number. It still fits an int, so a check of the type
    // alone would let it through.
    hostile.progress["levels"] =
        Json::array({{{"id_level", 2147483647}, {"moves", -1}, {"win_cnt", -1}, {"fail_cnt", 2147483647}}});
    hostile.progress["heroes"] =
        Json::array({{{"id_hero", 1}, {"level", 2147483647}, {"damage", -2147483648LL}, {"essences", 0}}});
    hostile.progress["boxes"] = Json::array({{{"id_box", 99999}, {"amount", 2147483647}}});
    // Both entries are bad, so the list is left with nothing and the player's own count of 3 must
    // stay for each id.
    hostile.progress["powerups"] = Json::array({{{"id_powerup", 1}, {"cnt", -7}}, {{"id_powerup", 3}, {"cnt", -7}}});
    // A mixed list, like the cards below: boost 6 is to be kept while 6000 is dropped, so refusing
    // the whole list would fail the test too.
    hostile.progress["boosts"] = Json::array(
        {{{"id_boost", 6}, {"level", 3}, {"bought", 0}}, {{"id_boost", 6000}, {"level", 3}, {"bought", 0}}});
    hostile.progress["cards"] = Json::array({1, 99999});
    hostile.progress["resources"][1]["amount"] = 0;
    hostile.progress["resources"][1]["collected_time"] = 0;
    // Three cases in one object: a wrong type, a number out of range and a good value. Each
    // setting has to be judged by itself.
    hostile.settings = {{"gfx", "loud"}, {"music", -1}, {"lang", "EN"}};
    peer.addAccount(hostile);
    GameDriver& driver =
        start(OperatingSystem::Desktop, {{"FBID", SOCIAL_ID}, {"FBTOKEN", "t"}}, [&](support::VirtualDevice& p_device) {
            // The player's own save: three won levels, the sound off.
            p_device.memoryFiles().write("session/store_initialized", "2");
            p_device.memoryFiles().write("session/was_intro", "1");
            support::MemorySecureStore& store = p_device.memoryStore();
            for (const char* key :
                 {"levels", "heroes", "boxes", "powerups", "boosts", "cards", "resources", "rewards"}) {
                // Each part of the save is an item of its own, holding the JSON text of that part.
                store.setItem(key, storeItem(own[key].dump()));
            }
            store.setItem("version", storeItem("6"));
            store.setItem("last_level", storeItem("3"));
            store.setItem("settings", storeItem(R"({"gfx":0,"music":0,"lang":"EN"})"));
            store.commit();
        });
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_NE(progress(), nullptr);
    // Told at once, before the regeneration fills the energy: no time outside one refill.
    driver.application()->network()->sync(progress()->exportData());
    // The sync reaches the peer some time after the call, so the test waits for it; front() below
    // needs at least one recorded request.
    ASSERT_TRUE(driver.waitUntil([&] { return !peer.dataOf("game:act_sync").empty(); }, 600));
    const Json toFull = peer.dataOf("game:act_sync").front()["progress"]["time_to_full_energy"];
    EXPECT_GE(toFull, 0);
    EXPECT_LE(toFull, 5 * 900);

    EXPECT_EQ(progress()->completed_level(), 3);
    EXPECT_EQ(progress()->levels().extractData(), own["levels"]) << "the won levels stay";
    const Json heroes = progress()->doctors().exportData();
    for (const Json& doctor : heroes) EXPECT_EQ(doctor["level"], 1) << doctor.dump();
    EXPECT_TRUE(progress()->resources().boxes().empty());
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(progress()->powerUps().getPowerUpAmount(id), 3) << id;
    EXPECT_EQ(progress()->cards().exportData(), Json::array({1})) << "the good entries are kept";
    ASSERT_NE(progress()->boosts().getBoost(6), nullptr);
    EXPECT_EQ(progress()->boosts().getBoost(6)->level(), 3);
    // The fallback is a null Json, which does not equal 0, so a setting that went missing fails
    // here instead of passing for "off".
    EXPECT_EQ(progress()->settings().value("gfx", Json()), 0) << "the player's own sound switches stay";
    EXPECT_EQ(progress()->settings().value("music", Json()), 0);

    driver.step(3);
    for (const char* key : {"levels", "heroes", "boxes", "powerups", "boosts", "cards", "settings"}) {
        const std::string saved = core::Session::getS(key);
        // A search of the raw text finds a bad number in whatever field it landed. One mark for
        // each bad entry is enough: the hero's -2147483648 came together with 2147483647. The
        // music's -1 is not among them and is checked by the parsed settings below.
        for (const char* bad : {"2147483647", "-7", "99999", "6000", "loud"}) {
            EXPECT_EQ(saved.find(bad), std::string::npos) << key << " holds " << bad << ": " << saved;
        }
    }
    const Json settings = base::json::parse(core::Session::getS("settings")).value_or(Json());
    EXPECT_EQ(settings.value("gfx", Json()), 0);
    EXPECT_EQ(settings.value("music", Json()), 0);
    EXPECT_TRUE(driver.logged("the server's levels entry is not kept"));
    EXPECT_TRUE(driver.logged("the server's setting music is not kept"));
}

// A new phone plays as a new player until the social login finds his account.
TEST_F(ServerCopyFlow, TheSocialLoginBringsTheLinkedAccountsCopyBack) {
    ServerPeer::Account linked;
    linked.progress = ServerPeer::progressCopy(SERVER_LAST_LEVEL, SERVER_GOLD);
    // No device id is given, so the connect of this phone cannot find the account and only the
    // login can.
    linked.socialId = SOCIAL_ID;
    const int linkedPid = peer.addAccount(linked);
    GameDriver& driver = start(OperatingSystem::Android, {}, [](support::VirtualDevice& p_device) {
        support::ScriptedNativeServices& native = p_device.scriptedNative();
        native.service(native.socialSdk()).on = true;
        native.socialSdk().graph["me"] = R"({"name": "Eva"})";
        native.socialSdk().loginAnswers.push_back(support::FakeSocialSdk::success("sdk-token", SOCIAL_ID, 200));
    });
    Player player(driver);
    ASSERT_TRUE(player.endIntro()) << "a player new to this phone sees the intro";
    // The won level gives the phone a progress of its own, which the linked account's copy then
    // has to replace.
    ASSERT_TRUE(player.playOn(1));
    EXPECT_NE(core::Session::PID(), std::to_string(linkedPid));

    guiOf(driver)->signalOnFBLogin().dispatch();
    ASSERT_TRUE(driver.waitUntil([&] { return progress()->completed_level() == SERVER_LAST_LEVEL; }, 600))
        << "the login's reply did not bring the linked account's progress";
    EXPECT_EQ(progress()->resources().gold(), SERVER_GOLD);
    EXPECT_TRUE(core::FacebookSession::fb_linked());
    EXPECT_EQ(core::FacebookSession::fb_name(), "Eva");
    // Exactly one login request may go out. The check is an ASSERT because front() on an empty
    // list would be undefined.
    ASSERT_EQ(peer.dataOf("game:act_fb_login").size(), 1u);
    EXPECT_EQ(peer.dataOf("game:act_fb_login").front()["fbid"], SOCIAL_ID);
    expectTheServersMap(driver);
}

}  // namespace
}  // namespace flows
