// The game-server client's install attribution, handed to it as its tracker: a tracker on phone builds,
// nothing on the desktop (Linux or Windows) or in the canvas build, where every
// operation does nothing.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/platform/iAppsFlyer.h"
#include "core/server/iInstallAttribution.h"
#include "core/server/stats/iStatsSystem.h"
#include "runtime/iAttributionSdk.h"

namespace core {

class AppsFlyerSystem : public iInstallAttribution {
public:
    AppsFlyerSystem(iStatsSystem* p_stats, runtime::iAttributionSdk& p_sdk);
    ~AppsFlyerSystem() override;

    void setPlayerID(const std::string& p_playerId) override;
    void start() override;
    void destroy() override;
    // None where the build tracks nothing.
    iAppsFlyer* tracker() const { return m_flyer.get(); }

private:
    base::Owned<iAppsFlyer> m_flyer;
};

}  // namespace core
