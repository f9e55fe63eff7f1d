/*
 * Checks when the install tracker talks to the attribution SDK and what it passes on to the
 * statistics. A test starts a device for one system, turns on the fake SDK and scripts its answer.
 * Constructing a tracker hands over the key, and start() asks for the conversion data, which
 * arrive on later frames and end up in RecordedStats or, on failure, in the log. Trackers are
 * given the SDK of the current device, so they have to be gone before another device is started.
 */
#include "core/platform/AppsFlyerSystem.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "base/Json.h"
#include "core/platform/PlatformSettings.h"
#include "core/server/NetworkSystem.h"
#include "core/server/tracking/DeviceInfo.h"

namespace {

using base::json::Json;
using platformtest::OperatingSystem;

// Keeps the events it is handed.
struct RecordedStats : core::iStatsSystem {
    explicit RecordedStats() : info(runtime::SystemInfo{}, nullptr) {}
    using core::iStatsSystem::addStats;
    void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) override {
        events.emplace_back(p_action, p_data);
    }
    void onTick(int) override {}
    void destroy() override {}
    void addLoginStats() override {}
    const core::DeviceInfo& deviceInfo() const override { return info; }
    void setProgress(core::iStatsProgress*) override {}
    void setUrl(const std::string&) override {}

    // Kept as a member because deviceInfo() returns a reference to it.
    core::DeviceInfo info;
    std::vector<std::pair<std::string, Json>> events;
};

class InstallAttributionTest : public platformtest::PlatformFixture {
protected:
    void phone(OperatingSystem p_os) {
        start(p_os);
        // The fake SDK belongs to the device, so it can be turned on only after start() has made
        // the new one.
        sdk().on = true;
    }
    // Looked up anew on each call, as start() replaces the device and the SDK with it.
    support::FakeAttributionSdk& sdk() { return native().attribution(); }
    RecordedStats stats;
};

TEST_F(InstallAttributionTest, TheLinuxDesktopAndTheCanvasTrackNothing) {
    for (const bool canvas : {false, true}) {
        start(canvas ? OperatingSystem::Android : OperatingSystem::Desktop);
        sdk().on = true;
        sdk().conversionData = R"({"af_status":"Organic"})";
        // Set after start(), whose reset would undo it. The device reports Android here, so the
        // switch alone has to keep the tracker from being made.
        if (canvas) core::Switches::PLATFORM = "web";
        core::AppsFlyerSystem system(&stats, sdk());
        system.setPlayerID("4242");
        system.start();
        device->runFrames(2);
        EXPECT_EQ(system.tracker(), nullptr);
        EXPECT_FALSE(sdk().keyGiven);
        EXPECT_EQ(sdk().conversionRequests, 0);
        EXPECT_TRUE(stats.events.empty());
        EXPECT_FALSE(printedContains("Undefined AppsFlyerSystem app id platform!"));
    }
}

TEST_F(InstallAttributionTest, EachPhoneGivesTheKeyWithItsAppId) {
    core::PlatformSettings::ATTRIBUTION_DEV_KEY = "k3yK3yk3yK3yk3yK3yk3yK";
    phone(OperatingSystem::Android);
    {
        // The block ends this tracker before phone() replaces the device that owns its SDK.
        core::AppsFlyerSystem android(&stats, sdk());
        EXPECT_EQ(sdk().developerKey, "k3yK3yk3yK3yk3yK3yk3yK");
        EXPECT_EQ(sdk().appId, std::nullopt);
        EXPECT_EQ(sdk().trackingStarts, 1);
    }
    phone(OperatingSystem::Ios);
    // The environment is read when a tracker is constructed, so each value needs a new one. Both
    // trackers share one SDK, whose appId holds the latest.
    core::Switches::ENVIRONMENT = "development";
    core::AppsFlyerSystem development(&stats, sdk());
    EXPECT_EQ(sdk().appId, core::PlatformSettings::ATTRIBUTION_APP_ID_DEV);
    core::Switches::ENVIRONMENT = "production";
    core::AppsFlyerSystem live(&stats, sdk());
    EXPECT_EQ(sdk().appId, core::PlatformSettings::ATTRIBUTION_APP_ID_LIVE);
    // resetAll() does not cover PlatformSettings, so without this the key would stay set for later
    // tests.
    core::PlatformSettings::ATTRIBUTION_DEV_KEY.clear();
}

TEST_F(InstallAttributionTest, TheConversionDataGoOutOncePerTracker) {
    phone(OperatingSystem::Android);
    sdk().conversionData = R"({"af_status":"Non-organic","media_source":"friends"})";
    sdk().delayMs = 500;
    core::AppsFlyerSystem system(&stats, sdk());
    // The first run has no player id yet.
    system.setPlayerID("");
    system.start();
    EXPECT_EQ(sdk().userIds, (std::vector<std::string>{""}));
    // The answer is due after 500 ms, so 600 ms leave room for it to arrive.
    wait(600);
    ASSERT_EQ(stats.events.size(), 1u);
    EXPECT_EQ(stats.events[0].first, "stats:act_apps_flyer_install");
    EXPECT_EQ(stats.events[0].second,
              Json::parse(R"({"appsflyer_data":{"af_status":"Non-organic","media_source":"friends"},
                              "appsflyer_id":"1700000000000-1234567"})"));
    EXPECT_TRUE(printedContains("#AppsFlyerEvent.INSTALL_CONVERSATION_DATA_LOADED"));
    // A second start() on the same tracker must add no event, even with time enough for another
    // answer.
    system.start();
    wait(600);
    EXPECT_EQ(stats.events.size(), 1u);
    // A restart of the application makes a new tracker, which may send again.
    core::AppsFlyerSystem again(&stats, sdk());
    again.start();
    wait(600);
    EXPECT_EQ(stats.events.size(), 2u);
}

TEST_F(InstallAttributionTest, AFailureIsOnlyLoggedAndAReportAfterDestroySendsNothing) {
    phone(OperatingSystem::Ios);
    sdk().conversionFailure = "no network";
    core::AppsFlyerSystem failing(&stats, sdk());
    failing.start();
    device->runFrames(2);
    EXPECT_TRUE(stats.events.empty());
    EXPECT_TRUE(printedContains("[ERROR] #AppsFlyerEvent.INSTALL_CONVERSATION_FAILED"));
    EXPECT_TRUE(printedContains("[ERROR] no network"));
    // Ended here so that an event further down could come only from the second tracker.
    failing.destroy();
    sdk().conversionFailure.reset();
    sdk().conversionData = R"({"af_status":"Organic"})";
    core::AppsFlyerSystem ended(&stats, sdk());
    ended.start();
    // No frame has run since start(), so the answer is still on its way when the tracker ends.
    ended.destroy();
    device->runFrames(2);
    EXPECT_TRUE(stats.events.empty());
}

TEST_F(InstallAttributionTest, TheServerClientOwnsTheTrackerAndForwardsToIt) {
    phone(OperatingSystem::Android);
    sdk().conversionData = R"({"af_status":"Organic"})";
    {
        auto network = base::makeOwned<core::NetworkSystem>(&stats, device->http(), device->clock(),
                                                            std::make_unique<core::AppsFlyerSystem>(&stats, sdk()));
        network->setFlyerPlayerID("4242");
        network->startFlyer();
        EXPECT_EQ(sdk().userIds, (std::vector<std::string>{"4242"}));
        EXPECT_EQ(sdk().conversionRequests, 1);
        // Takes the tracker down while the data it asked for are still outstanding. The frames run
        // afterwards give a late answer its chance to do harm.
        network.reset();
    }
    device->runFrames(2);
    EXPECT_TRUE(stats.events.empty()) << "the tracker went with its client";
}

}  // namespace
