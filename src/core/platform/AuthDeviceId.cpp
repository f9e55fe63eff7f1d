#include "core/platform/AuthDeviceId.h"

#include "core/platform/NCommon.h"

namespace core {

std::optional<std::string> AuthDeviceId::getDeviceId() {
    if (!NCommon::isSupported() || !(NCommon::isAndroid() || NCommon::isIOS())) return std::nullopt;
    NCommon* common = NCommon::getInstance();
    if (common == nullptr) return std::nullopt;
    common->init();
    if (NCommon::isAndroid()) return common->getAndroidId();
    const auto idfa = common->getIDFA();
    if (!idfa) return std::nullopt;
    return idfa->getAdvertisingIdentifier();
}

}  // namespace core
