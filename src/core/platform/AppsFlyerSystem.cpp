#include "core/platform/AppsFlyerSystem.h"

#include "core/Switches.h"
#include "core/platform/AppsFlyer.h"
#include "core/utils/SystemUtil.h"

namespace core {

AppsFlyerSystem::AppsFlyerSystem(iStatsSystem* p_stats, runtime::iAttributionSdk& p_sdk) {
    // Only phones are attributed: a desktop has no attribution kit.
    if (Switches::PLATFORM == "device" && SystemUtil::isMobile()) m_flyer = base::makeOwned<AppsFlyer>(p_stats, p_sdk);
}

AppsFlyerSystem::~AppsFlyerSystem() { destroy(); }

void AppsFlyerSystem::setPlayerID(const std::string& p_playerId) {
    if (m_flyer) m_flyer->setPlayerID(p_playerId);
}

void AppsFlyerSystem::start() {
    if (m_flyer) m_flyer->start();
}

void AppsFlyerSystem::destroy() { m_flyer.reset(); }

}  // namespace core
