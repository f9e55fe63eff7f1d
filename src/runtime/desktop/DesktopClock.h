// The desktop's clocks: the wall clock for epoch seconds, a monotonic clock for
// the frames.
#pragma once

#include <chrono>

#include "runtime/Device.h"

namespace runtime::desktop {

class DesktopClock : public iClock {
public:
    double epochSeconds() const override {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration<double>(since).count();
    }
    double milliseconds() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

}  // namespace runtime::desktop
