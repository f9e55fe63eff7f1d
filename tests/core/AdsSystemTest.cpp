/*
 * Checks how rewarded video requests turn into reported steps and into results for listeners. A
 * request goes from the ads system to the SDK, whose status signals come back and are both logged
 * as video steps and, for some statuses, passed on through signalAdCompleted. A fake SDK sends
 * those signals on demand, a recording stats system keeps the steps, and the fixture collects the
 * results. The variant with video off needs neither and answers each request at once.
 */
#include "core/AdsSystem.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/CoreFixture.h"
#include "core/VideoOffAdsSystem.h"
#include "core/server/stats/AppStatsSystem.h"

namespace {

using core::iAdsSystem;
using Status = core::iRewardedVideoSdk::Status;

// Keeps the video steps the ads system reports.
class RecordingStats : public core::AppStatsSystem {
public:
    using core::AppStatsSystem::addStats;
    using core::AppStatsSystem::AppStatsSystem;
    // Checks the outer wrapping of every report here, so the tests need to look only at the inner
    // "data" object that is kept.
    void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) override {
        EXPECT_EQ(p_action, "stats:act_client");
        EXPECT_EQ(p_data["action"], "video");
        steps.push_back(p_data["data"]);
    }
    std::vector<std::string> states() const {
        std::vector<std::string> out;
        // The steps are const here, and nlohmann's const operator[] does not add a missing key, so
        // each recorded step must carry a "state".
        for (const auto& step : steps) out.push_back(step["state"]);
        return out;
    }
    std::vector<nlohmann::ordered_json> steps;
};

// An advertising SDK that does what the test says.
class FakeSdk : public core::iRewardedVideoSdk {
public:
    std::string start(const std::string& p_appId, const std::string& p_token, const std::string& p_user) override {
        // Throws before anything is recorded, so started stays empty after a failed start.
        if (failStart) throw std::runtime_error("no network");
        started = p_appId + "/" + p_token + "/" + p_user;
        return "credentials";
    }
    void requestRewardedVideo() override {
        if (failRequest) throw std::runtime_error("busy");
        ++requests;
    }
    void showRewardedVideo() override {
        if (failShow) throw std::runtime_error("gone");
        ++shows;
    }
    // Read at each call, so a test can switch a failure on midway. The counters rise only for
    // calls that did not throw.
    bool failStart = false, failRequest = false, failShow = false;
    std::string started;
    int requests = 0, shows = 0;
};

class AdsSystemTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        stats = base::makeOwned<RecordingStats>(device);
        // The credentials are static, so they must be in place before a test calls init() and are
        // cleared again in TearDown.
        core::AdsSystem::CREDENTIALS_ANDROID = {"8123", "0123456789abcdef0123456789abcdef"};
        core::Session::setPID("77");
    }
    void TearDown() override {
        core::AdsSystem::CREDENTIALS_ANDROID = {};
        // Undoes SetUp in reverse: the stats were built on the base fixture's device, so they go
        // before the base is torn down.
        stats = nullptr;
        CoreFixture::TearDown();
    }
    // Results from every ads system passed here go into the same vector, in order of arrival.
    void listen(iAdsSystem& p_ads) {
        p_ads.signalAdCompleted().add(this, [this](int p_result) { results.push_back(p_result); });
    }

    base::Owned<RecordingStats> stats;
    std::vector<int> results;
};

TEST_F(AdsSystemTest, VideoOffReportsEveryRequestAsWatchedAtOnce) {
    core::VideoOffAdsSystem ads;
    ads.init();
    listen(ads);
    ads.requestRewardedVideoAds(iAdsSystem::SOURCE_WHEEL_OF_FORTUNE);
    EXPECT_EQ(results, (std::vector<int>{iAdsSystem::VIDEO_FINISHED}));
    // A listener added after the request hears nothing of it.
    core::VideoOffAdsSystem late;
    late.requestRewardedVideoAds(iAdsSystem::SOURCE_BUY_MOVES);
    listen(late);
    // The single entry is the one from ads. Had late replayed its earlier request, there would be
    // two.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdsSystemTest, WithoutTheSdkRequestsAreOnlyReported) {
    core::AdsSystem ads(stats.get(), nullptr);
    ads.init();
    listen(ads);
    ads.requestRewardedVideoAds(iAdsSystem::SOURCE_DAILY_REWARD);
    EXPECT_FALSE(ads.initialized());
    // The request is logged twice, first as made and then as refused, but no result is sent, so a
    // listener must not count on an answer.
    EXPECT_EQ(stats->states(), (std::vector<std::string>{"PLAY", "PLAY_NOT_INITIALIZED"}));
    EXPECT_EQ(stats->steps[0]["source"], "daily_reward");
    EXPECT_TRUE(results.empty());
}

TEST_F(AdsSystemTest, SdkStatusesBecomeResults) {
    FakeSdk sdk;
    core::AdsSystem ads(stats.get(), &sdk);
    ads.init();
    // The second call changes nothing: the list of states below holds a single INITIALIZED.
    ads.init();
    listen(ads);
    EXPECT_EQ(sdk.started, "8123/0123456789abcdef0123456789abcdef/77");
    ads.requestRewardedVideoAds(iAdsSystem::SOURCE_BUY_MOVES);
    EXPECT_EQ(sdk.requests, 1);

    // The video is shown only when the SDK reports it available, not at the request itself.
    sdk.signalOnStatus.dispatch(Status::Available, "");
    EXPECT_EQ(sdk.shows, 1);
    sdk.signalOnStatus.dispatch(Status::Started, "");
    sdk.signalOnStatus.dispatch(Status::ClosedFinished, "");
    sdk.signalOnStatus.dispatch(Status::ClosedAborted, "");
    sdk.signalOnStatus.dispatch(Status::Unavailable, "");
    sdk.signalOnStatus.dispatch(Status::Error, "no fill");
    // From here the show, then the request and finally the SDK itself fail. Each failure leaves
    // its own state in the log, but together they add only one result, the last VIDEO_UNAVAILABLE.
    sdk.failShow = true;
    sdk.signalOnStatus.dispatch(Status::Available, "");
    sdk.failRequest = true;
    ads.requestRewardedVideoAds(iAdsSystem::SOURCE_BUY_MOVES);
    sdk.signalOnException.dispatch("crashed");

    EXPECT_EQ(stats->states(),
              (std::vector<std::string>{"INITIALIZED", "PLAY", "AVAILABLE", "AVAILABLE_SUCCESS", "STARTED",
                                        "CLOSE_FINISHED", "CLOSE_ABORTED", "UNAVAILABLE", "ERROR", "AVAILABLE",
                                        "AVAILABLE_FAIL", "PLAY", "PLAY_ERROR", "EXCEPTION"}));
    // Index 8 is the ERROR step, which carries the text sent with the status.
    EXPECT_EQ(stats->steps[8]["message"], "no fill");
    EXPECT_EQ(results,
              (std::vector<int>{iAdsSystem::VIDEO_FINISHED, iAdsSystem::VIDEO_ABORTED, iAdsSystem::VIDEO_UNAVAILABLE,
                                iAdsSystem::VIDEO_ERROR, iAdsSystem::VIDEO_UNAVAILABLE}));

    // Once destroyed it hears the SDK no more.
    ads.destroy();
    // While connected, this status gave VIDEO_FINISHED; a sixth result would mean the listener was
    // still attached.
    sdk.signalOnStatus.dispatch(Status::ClosedFinished, "");
    EXPECT_EQ(results.size(), 5u);
}

// init() absorbs the exception from start() and logs no step for it. Later requests behave as they
// do without an SDK and never reach the fake.
TEST_F(AdsSystemTest, AFailedStartLeavesItUninitialised) {
    FakeSdk sdk;
    sdk.failStart = true;
    core::AdsSystem ads(stats.get(), &sdk);
    ads.init();
    ads.requestRewardedVideoAds(iAdsSystem::SOURCE_TEST_BUTTON);
    EXPECT_FALSE(ads.initialized());
    EXPECT_EQ(stats->states(), (std::vector<std::string>{"PLAY", "PLAY_NOT_INITIALIZED"}));
    EXPECT_EQ(sdk.requests, 0);
}

}  // namespace
