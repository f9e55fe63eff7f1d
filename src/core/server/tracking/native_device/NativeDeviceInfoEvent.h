// The report that a reading of the build properties is complete.
#pragma once

#include <string>

namespace core {

struct NativeDeviceInfoEvent {
    static constexpr const char* PROPERTIES_PARSED = "NativeDeviceInfoEvent.PROPERTIES_PARSED";

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
};

}  // namespace core
