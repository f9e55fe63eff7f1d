/*
 * Makes the device description when the statistics system is built and lets it go before the base
 * class's own clean-up.
 */
#include "core/server/stats/AppStatsSystem.h"

#include "runtime/Device.h"

namespace core {

AppStatsSystem::AppStatsSystem(runtime::iDevice& p_device)
    : m_device(p_device), m_deviceInfo(base::makeOwned<DeviceInfo>(p_device.system(), &p_device.files())) {}

void AppStatsSystem::_destroy() {
    m_deviceInfo = nullptr;
    AbstractClass::_destroy();
}

}  // namespace core
