// Time a piece of work spent on the processor. Speed checks use it rather than
// the wall clock, which other programs on a busy machine stretch.
#pragma once

#include <ctime>

namespace support {

template <typename Work>
double cpuMilliseconds(Work&& p_work) {
    const std::clock_t start = std::clock();
    p_work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace support
