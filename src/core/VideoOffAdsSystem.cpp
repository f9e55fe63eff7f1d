/*
 * Answers each request by dispatching VIDEO_FINISHED before the call returns.
 */
#include "core/VideoOffAdsSystem.h"

namespace core {

void VideoOffAdsSystem::requestRewardedVideoAds(const std::string& p_source) {
    m_signalAdCompleted.dispatch(VIDEO_FINISHED);
}

}  // namespace core
