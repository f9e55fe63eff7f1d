/*
 * Gives the screen's diagonal in inches: 1920 by 1080 at 96 DPI is about 23.
 */
#include <cmath>

#include "runtime/Device.h"

namespace runtime {

double SystemInfo::screenInches() const {
    if (dpi <= 0) return 0;
    return std::hypot(static_cast<double>(screenWidth), static_cast<double>(screenHeight)) / dpi;
}

}  // namespace runtime
