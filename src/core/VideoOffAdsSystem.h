// The ads system of a game that shows no videos: every request counts as a
// video watched to the end, at once. Offers that would show a video hide when
// they see this one.
#pragma once

#include "core/AbstractClass.h"
#include "core/iAdsSystem.h"

namespace core {

class VideoOffAdsSystem : public AbstractClass, public iAdsSystem {
public:
    void destroy() override { base::Object::destroy(); }
    void init() override {}
    void requestRewardedVideoAds(const std::string& p_source) override;
    base::Signal<int>& signalAdCompleted() override { return m_signalAdCompleted; }

private:
    base::Signal<int> m_signalAdCompleted;
};

}  // namespace core
