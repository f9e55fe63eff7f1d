// What the entry point chooses before anything runs: the endpoints for the
// system and environment, the language, the device that opens pages outside
// the game, and the intro it shows on request.
#include "AppFakes.h"
#include "core/iIntro.h"
#include "core/server/NetworkStatus.h"
#include "core/utils/SystemUtil.h"

namespace flows {
namespace {

// One start of the entry point: the system and parameters that go in and the three addresses that
// must come out. The name becomes part of the test's name, so it has to be unique and free of
// spaces and punctuation.
struct EndpointCase {
    const char* name;
    runtime::OperatingSystem os;
    std::map<std::string, std::string> parameters;
    std::string server;
    std::string api;
    std::string definitions;  // "*" for the baked content's file: folder
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const EndpointCase& p_case, std::ostream* p_out) { *p_out << p_case.name; }

// AppFlow is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second testing::Test base.
class Endpoints : public AppFlow, public ::testing::WithParamInterface<EndpointCase> {
protected:
    // Gives the four static paths addresses that differ from each other, so a result shows which
    // one was chosen. The .invalid domain is reserved and never resolves, so no request can reach
    // a real host.
    void SetUp() override {
        using core::Session;
        // TearDown restores by index, so this order has to match it: server test, server live, API
        // test, API live.
        saved = {Session::PATH_SERVER_TEST, Session::PATH_SERVER_LIVE, Session::PATH_API_TEST, Session::PATH_API_LIVE};
        Session::PATH_SERVER_TEST = "https://test.invalid/server.php";
        Session::PATH_SERVER_LIVE = "https://live.invalid/server.php";
        Session::PATH_API_TEST = "https://test.invalid/api/";
        Session::PATH_API_LIVE = "https://live.invalid/api/";
    }
    // The paths are static and shared with other tests, so they are put back, but only after the
    // application that used them is down.
    void TearDown() override {
        AppFlow::TearDown();
        core::Session::PATH_SERVER_TEST = saved[0];
        core::Session::PATH_SERVER_LIVE = saved[1];
        core::Session::PATH_API_TEST = saved[2];
        core::Session::PATH_API_LIVE = saved[3];
    }
    std::vector<std::string> saved;
};

TEST_P(Endpoints, FollowTheSystemTheEnvironmentAndTheParameters) {
    const EndpointCase& c = GetParam();
    support::VirtualDevice::Options options;
    options.os = c.os;
    options.parameters = c.parameters;
    support::VirtualDevice& device = makeDevice(options);
    start(device);
    EXPECT_EQ(app::Main::SERVER_URL, c.server);
    EXPECT_EQ(app::Main::API_URL, c.api);
    // The content root is known only once the device exists, so the table cannot spell it out and
    // writes "*" instead.
    EXPECT_EQ(app::Main::DEFINITIONS_URL,
              c.definitions == "*" ? "file:" + device.contentRoot() + "/definitions/" : c.definitions);
    // Checked apart from the table, so a new case whose expected address lacks the closing slash
    // fails here even if it matches.
    EXPECT_EQ(app::Main::API_URL.back(), '/');
}

using OS = runtime::OperatingSystem;
// With no ENVIRONMENT, or an empty one, Android gets the live paths; "test" gives iOS the test
// paths. The desktop uses neither pair and goes to port 8080 on its own machine. In the last case
// SERVER_URL and DEFINITIONS_URL replace their own addresses only, so the API address stays the
// live one.
INSTANTIATE_TEST_SUITE_P(EntryPoint, Endpoints,
                         ::testing::Values(EndpointCase{"AndroidDefaultsToProduction",
                                                        OS::Android,
                                                        {},
                                                        "https://live.invalid/server.php",
                                                        "https://live.invalid/api/",
                                                        "../../../assets/definitions/"},
                                           EndpointCase{"IosTest",
                                                        OS::Ios,
                                                        {{"ENVIRONMENT", "test"}},
                                                        "https://test.invalid/server.php",
                                                        "https://test.invalid/api/",
                                                        "../../../assets/definitions/"},
                                           EndpointCase{"EmptyEnvironmentKeepsProduction",
                                                        OS::Android,
                                                        {{"ENVIRONMENT", ""}},
                                                        "https://live.invalid/server.php",
                                                        "https://live.invalid/api/",
                                                        "../../../assets/definitions/"},
                                           EndpointCase{"DesktopTalksToItsOwnMachine",
                                                        OS::Desktop,
                                                        {{"ENVIRONMENT", "test"}},
                                                        "http://127.0.0.1:8080/server.php",
                                                        "http://127.0.0.1:8080/api/",
                                                        "*"},
                                           EndpointCase{"AParameterWins",
                                                        OS::Android,
                                                        {{"SERVER_URL", "https://mine.invalid/s.php"},
                                                         {"DEFINITIONS_URL", "file:/defs/"}},
                                                        "https://mine.invalid/s.php",
                                                        "https://live.invalid/api/",
                                                        "file:/defs/"}),
                         [](const auto& p_info) { return std::string(p_info.param.name); });

struct PhoneCase {
    const char* name;
    runtime::OperatingSystem os;
    const char* brand;
};

void PrintTo(const PhoneCase& p_case, std::ostream* p_out) { *p_out << p_case.name; }

class PhoneReport : public AppFlow, public ::testing::WithParamInterface<PhoneCase> {};

// The statistics are made before anything else, and already tell the phone.
TEST_P(PhoneReport, TheStatisticsKnowThePhoneFromTheStart) {
    // No frame is run after start(), so the brand must be known by the time it returns.
    support::VirtualDevice::Options options;
    options.os = GetParam().os;
    start(makeDevice(options));
    ASSERT_NE(main->statsSystem(), nullptr);
    EXPECT_EQ(main->statsSystem()->deviceInfo().productBrand(), GetParam().brand);
}

INSTANTIATE_TEST_SUITE_P(EntryPoint, PhoneReport,
                         ::testing::Values(PhoneCase{"Android", runtime::OperatingSystem::Android, "Android"},
                                           PhoneCase{"Ios", runtime::OperatingSystem::Ios, "Apple"}),
                         [](const auto& p_info) { return std::string(p_info.param.name); });

// The saved text is stored as it stands, so a case can hold settings that do not parse.
struct LanguageCase {
    const char* name;
    const char* locale;
    const char* saved;  // the saved settings text, "" for none
    const char* expected;
};

void PrintTo(const LanguageCase& p_case, std::ostream* p_out) { *p_out << p_case.name; }

class Languages : public AppFlow, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(Languages, TheDeviceLanguageUnlessTheSavedSettingsNameOne) {
    const LanguageCase& c = GetParam();
    support::VirtualDevice::Options options = withGraphics();
    options.locale = c.locale;
    support::VirtualDevice& device = makeDevice(options);
    start(device);
    // Written after start() but before the first frame of this test, so the text is in the session
    // before chooseLanguage() is asked.
    core::Session::setS("settings", std::string(c.saved));
    device.runFrames(2, TICK_FRAME_MS);
    ASSERT_NE(main->application(), nullptr);
    EXPECT_EQ(main->application()->chooseLanguage(), c.expected);
    // Settings that cannot be read must fall back quietly, not bring up the error screen.
    EXPECT_FALSE(main->errorScreen().shown());
}

// The device's cs_CZ gives CZ, and nb_NO falls back to EN. A saved SK beats de_DE, while an empty
// saved language leaves fr_FR at FR and a broken text leaves de_DE at DE.
INSTANTIATE_TEST_SUITE_P(
    EntryPoint, Languages,
    ::testing::Values(LanguageCase{"Czech", "cs_CZ", "", "CZ"}, LanguageCase{"NorwegianHasNoTexts", "nb_NO", "", "EN"},
                      LanguageCase{"SavedLanguageWins", "de_DE", R"({"lang":"SK"})", "SK"},
                      LanguageCase{"EmptySavedLanguageKeepsTheDevice", "fr_FR", R"({"lang":""})", "FR"},
                      LanguageCase{"UnreadableSettingsKeepTheDevice", "de_DE", "{lang: broken", "DE"}),
    [](const auto& p_info) { return std::string(p_info.param.name); });

// An intro that only ends when told.
class FakeIntro : public core::iIntro {
public:
    // Keeps a reference to the fixture's log, which must outlive the intro because _destroy()
    // still writes to it.
    explicit FakeIntro(CallLog& p_log) : m_log(p_log) {}
    void init(core::Renderer*, core::iRenderSystem*) override { m_log.add("intro.init"); }
    core::Signal& signalEnd() override { return *m_end; }
    core::iDisplayObject* ostrelContainer() override { return nullptr; }
    // A listener may free this intro during the dispatch, so nothing may touch a member after it.
    void onEndAnimation(core::iPuppet*) override { m_end->dispatch(); }

protected:
    // The listeners are dropped before the signal is destroyed, and the base class goes last
    // because the lines above still use the object.
    void _destroy() override {
        m_log.add("intro.destroy");
        m_end->removeAll();
        m_end->destroy();
        base::Object::_destroy();
    }

private:
    CallLog& m_log;
    base::Owned<core::Signal> m_end = base::makeOwned<core::Signal>();
};

TEST_F(AppFlow, ATapEndsTheIntroWhichIsFreedFromInsideItsOwnEndSignal) {
    // Set ahead of the start, so the factory is in place when the application asks for its intro.
    // It hands out a new fake each time, and all of them write to the fixture's log.
    extraClasses = [this](app::Main::Classes& p_classes) {
        p_classes.systems.intro = [this] { return base::Owned<core::iIntro>(base::makeOwned<FakeIntro>(log)); };
    };
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    // At most 200 frames, so a start-up that gets stuck ends in failed expectations and not in a
    // hang.
    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    gui->signalShowIntro().dispatch();
    EXPECT_EQ(log.count("intro.init"), 1);
    // A copy, so both iterators below come from one list. The intro music may stand anywhere in
    // it, since other sounds can be played around it.
    const auto played = device.recorder().played();
    EXPECT_NE(std::find(played.begin(), played.end(), "mus_intro"), played.end());

    device.tap(10, 10);
    device.runFrames(3, TICK_FRAME_MS);
    // A count of exactly one rules out a second destroy, and the null pointer below shows that the
    // application let go of the freed intro.
    EXPECT_EQ(log.count("intro.destroy"), 1);
    EXPECT_EQ(main->application()->intro(), nullptr);
    EXPECT_EQ(log.count("game.onMouseDown"), 1);  // the same tap reaches the game
    EXPECT_EQ(core::SessionData::read("was_intro"), "1");
    EXPECT_TRUE(core::SoundsSystem::inMenu);
    // Only the last sound counts here: the menu music has to follow the intro's.
    EXPECT_EQ(device.recorder().played().back(), "mus_menu_01");
}

TEST_F(AppFlow, TheSupportRatingAndStorePagesOpenOnTheDevice) {
    support::VirtualDevice::Options options;
    options.os = runtime::OperatingSystem::Android;
    support::VirtualDevice& device = makeDevice(options);
    start(device);
    core::SystemUtil::openSupport();
    core::SystemUtil::openRate();
    core::SystemUtil::openStore();
    // Stops the test if a page is missing, since the lines below index into the list. The support
    // page comes first and is checked only by this count; the rating page is the store address
    // with "#details-reviews" added.
    ASSERT_EQ(device.openedUrls().size(), 3u);
    EXPECT_EQ(device.openedUrls()[1], core::Session::GOOGLE_RATE_URL + "#details-reviews");
    EXPECT_EQ(device.openedUrls()[2], core::Session::GOOGLE_RATE_URL);
}

TEST_F(AppFlow, TheNetworkStateIsTheDevicesOnceItCanTell) {
    support::VirtualDevice::Options options;
    options.os = runtime::OperatingSystem::Android;
    support::VirtualDevice& device = makeDevice(options);
    start(device);
    // Has to be asked before the native service is switched on below, as that is what ends the
    // unknown state.
    EXPECT_EQ(core::NetworkStatus::isConnected(), core::NetworkStatus::STATUS_UNKNOWN);
    device.scriptedNative().service(device.native().nativeExtension()).on = true;
    // No frame is run between a change and its check, so the new state must show at the very next
    // question.
    device.scriptedNative().setConnected(false);
    EXPECT_EQ(core::NetworkStatus::isConnected(), core::NetworkStatus::STATUS_DISCONNECTED);
    device.scriptedNative().setConnected(true);
    EXPECT_EQ(core::NetworkStatus::isConnected(), core::NetworkStatus::STATUS_CONNECTED);
}

TEST_F(AppFlow, LosingTheFocusMutesAndRegainingItUnmutes) {
    support::VirtualDevice& device = makeDevice(withGraphics());
    start(device);
    // The focus is taken away only once the start-up is through, or after 200 frames at the
    // latest.
    for (int i = 0; i < 200 && !main->application()->initialized(); ++i) device.runFrames(1, TICK_FRAME_MS);
    device.focus(false);
    // Each focus change gets one frame to take effect before the sound is checked.
    device.runFrames(1, TICK_FRAME_MS);
    EXPECT_TRUE(device.recorder().muted());
    EXPECT_EQ(log.count("game.onDeactivate"), 1);
    device.focus(true);
    device.runFrames(1, TICK_FRAME_MS);
    EXPECT_FALSE(device.recorder().muted());
    // Unmuting the device is not enough: the application's own sound system has to be active again
    // too.
    EXPECT_TRUE(main->application()->sounds()->active());
}

}  // namespace
}  // namespace flows
