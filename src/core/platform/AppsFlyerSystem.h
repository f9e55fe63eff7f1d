// The game-server client's install attribution: a tracker on phone builds,
// nothing on the desktop (Linux or Windows) or in the canvas build, where every
// operation does nothing.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/platform/iAppsFlyer.h"
#include "core/platform/iInstallStats.h"
#include "runtime/iAttributionSdk.h"

namespace core {

class AppsFlyerSystem {
public:
    AppsFlyerSystem(iInstallStats* p_stats, runtime::iAttributionSdk& p_sdk);
    ~AppsFlyerSystem();

    void setPlayerID(const std::string& p_playerId);
    void start();
    void destroy();
    // None where the build tracks nothing.
    iAppsFlyer* tracker() const { return m_flyer.get(); }

private:
    base::Owned<iAppsFlyer> m_flyer;
};

}  // namespace core
