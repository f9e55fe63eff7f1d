// How an offer asks for a rewarded video (a wheel spin, an extra move, a better
// daily reward) and learns how it went, as one result code.
#pragma once

#include <string>

#include "base/Signal.h"

namespace core {

class iAdsSystem {
public:
    static constexpr int VIDEO_FINISHED = 1;
    static constexpr int VIDEO_ABORTED = 2;
    static constexpr int VIDEO_ERROR = 3;
    static constexpr int VIDEO_UNAVAILABLE = 5;

    // Where a request comes from.
    static constexpr const char* SOURCE_WHEEL_OF_FORTUNE = "wheel_of_fortune";
    static constexpr const char* SOURCE_BUY_MOVES = "buy_moves";
    static constexpr const char* SOURCE_DAILY_REWARD = "daily_reward";
    static constexpr const char* SOURCE_TEST_BUTTON = "test_button";

    virtual ~iAdsSystem() = default;
    virtual void destroy() = 0;
    virtual void init() = 0;
    // The outcome comes through signalAdCompleted, later or at once.
    virtual void requestRewardedVideoAds(const std::string& p_source) = 0;
    virtual base::Signal<int>& signalAdCompleted() = 0;
};

}  // namespace core
