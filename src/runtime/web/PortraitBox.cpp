#include "runtime/web/PortraitBox.h"

#include <algorithm>
#include <cmath>

namespace runtime::web {

PortraitBox PortraitBox::fit(double p_windowCssWidth, double p_windowCssHeight, double p_devicePixelRatio) {
    PortraitBox box;
    const double ratio = p_devicePixelRatio > 0 && std::isfinite(p_devicePixelRatio) ? p_devicePixelRatio : 1.0;
    const double windowWidth = std::max(1.0, std::isfinite(p_windowCssWidth) ? p_windowCssWidth : 1.0);
    const double windowHeight = std::max(1.0, std::isfinite(p_windowCssHeight) ? p_windowCssHeight : 1.0);
    // Whole device pixels, and the CSS size that shows exactly those.
    box.height = std::max(1, static_cast<int>(std::floor(windowHeight * ratio)));
    const long widest = static_cast<long>(box.height) * BASE_WIDTH / BASE_HEIGHT;
    box.width =
        static_cast<int>(std::clamp<long>(widest, 1, std::max(1L, std::lround(std::floor(windowWidth * ratio)))));
    box.cssWidth = box.width / ratio;
    box.cssHeight = box.height / ratio;
    box.cssLeft = std::floor((windowWidth - box.cssWidth) / 2);
    box.cssTop = 0;
    return box;
}

}  // namespace runtime::web
