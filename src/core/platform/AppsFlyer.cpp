#include "core/platform/AppsFlyer.h"

#include "base/Json.h"
#include "core/Debug.h"
#include "core/OutsideText.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/platform/PlatformSettings.h"

namespace core {

AppsFlyer::AppsFlyer(iStatsSystem* p_stats, runtime::iAttributionSdk& p_sdk) : m_stats(p_stats), m_sdk(&p_sdk) {
    m_sdk->signalOnConversionData.add(this, &AppsFlyer::onConversionData);
    m_sdk->signalOnConversionFailed.add(this, &AppsFlyer::onConversionFailed);
    std::optional<std::string> appId;
    if (Session::isIOS()) {
        appId = Switches::isProduction() ? PlatformSettings::ATTRIBUTION_APP_ID_LIVE
                                         : PlatformSettings::ATTRIBUTION_APP_ID_DEV;
    } else if (!Session::isAndroid()) {
        Debug::error("Undefined AppsFlyerSystem app id platform!");
    }
    m_sdk->setDeveloperKey(PlatformSettings::ATTRIBUTION_DEV_KEY, appId);
    m_sdk->startTracking();
    m_installId = m_sdk->installId();
}

void AppsFlyer::start() {
    if (!m_destroyed) m_sdk->requestConversionData();
}

void AppsFlyer::setPlayerID(const std::string& p_playerId) {
    if (!m_destroyed) m_sdk->setUserId(p_playerId);
}

void AppsFlyer::onConversionData(const std::string& p_data) {
    Debug::info("#AppsFlyerEvent.INSTALL_CONVERSATION_DATA_LOADED", quoteOutside(p_data));
    if (m_sent || m_stats == nullptr) return;
    // Data that is no JSON object still goes out, as its text.
    base::json::Json data = base::json::parse(p_data).value_or(base::json::Json(p_data));
    m_sent = true;
    m_stats->addStats(STATS_INSTALL, {{"appsflyer_data", std::move(data)}, {"appsflyer_id", m_installId}});
}

void AppsFlyer::onConversionFailed(const std::string& p_reason) {
    Debug::error("#AppsFlyerEvent.INSTALL_CONVERSATION_FAILED", quoteOutside(p_reason));
}

}  // namespace core
