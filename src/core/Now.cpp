#include "core/Now.h"

#include "base/Numbers.h"
#include "runtime/Device.h"

namespace core {

double Now::microtime() {
    // Before the device is there the clock reads the epoch itself.
    return s_clock != nullptr ? s_clock->epochSeconds() * 1000 : 0;
}

int Now::timestamp() { return base::truncate(microtime() / 1000); }

int Now::toMidnight(int p_time) {
    // Whole days from the epoch, rounded down also before it.
    const std::int64_t days = p_time >= 0 ? p_time / DAY : -((-static_cast<std::int64_t>(p_time) + DAY - 1) / DAY);
    return static_cast<int>(days * DAY);
}

}  // namespace core
