// The wall clock in epoch seconds and the UTC day boundary. Days begin at UTC
// midnight, not at the device's local one.
#pragma once

#include <cstdint>

#include "base/ProcessState.h"

namespace runtime {
class iClock;
}

namespace core {

class Now {
public:
    static constexpr int HOUR = 3600;
    static constexpr int DAY = 86400;
    static constexpr int WEEK = 604800;

    static void init(runtime::iClock& p_clock) { s_clock = &p_clock; }
    static void reset() { s_clock = nullptr; }

    // Epoch milliseconds (despite the name).
    static double microtime();
    // The current epoch second.
    static int timestamp();
    static int midnight() { return toMidnight(timestamp()); }
    // The start of the UTC day that holds p_time.
    static int toMidnight(int p_time);

private:
    static inline runtime::iClock* s_clock = nullptr;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::Now", &reset};
};

}  // namespace core
