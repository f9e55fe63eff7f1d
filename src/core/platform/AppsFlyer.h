// Reports the game's install to the attribution service through its kit and
// forwards where the install came from to the statistics, once per tracker.
#pragma once

#include <string>

#include "core/platform/iAppsFlyer.h"
#include "core/server/stats/iStatsSystem.h"
#include "runtime/iAttributionSdk.h"

namespace core {

class AppsFlyer : public iAppsFlyer {
public:
    static constexpr const char* STATS_INSTALL = "stats:act_apps_flyer_install";

    // Starts tracking the install at once.
    AppsFlyer(iStatsSystem* p_stats, runtime::iAttributionSdk& p_sdk);

    void start() override;
    void setPlayerID(const std::string& p_playerId) override;
    bool sent() const { return m_sent; }

private:
    void onConversionData(const std::string& p_data);
    void onConversionFailed(const std::string& p_reason);

    iStatsSystem* m_stats;
    runtime::iAttributionSdk* m_sdk;
    std::string m_installId;
    bool m_sent = false;
};

}  // namespace core
