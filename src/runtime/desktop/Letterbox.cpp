#include "runtime/desktop/Letterbox.h"

#include <algorithm>

namespace runtime::desktop {

Letterbox Letterbox::fit(int p_drawableWidth, int p_drawableHeight, int p_windowWidth, int p_windowHeight) {
    Letterbox box;
    const int drawableWidth = std::max(1, p_drawableWidth);
    box.drawableHeight = std::max(1, p_drawableHeight);
    box.pixelsPerPoint = p_windowWidth > 0 ? static_cast<double>(drawableWidth) / p_windowWidth : 1.0;
    if (p_windowWidth <= 0 && p_windowHeight > 0) {
        box.pixelsPerPoint = static_cast<double>(box.drawableHeight) / p_windowHeight;
    }
    box.height = box.drawableHeight;
    // Integer arithmetic: the widest portrait stage of this height.
    const long widest = static_cast<long>(box.drawableHeight) * BASE_WIDTH / BASE_HEIGHT;
    box.width = static_cast<int>(std::clamp<long>(widest, 1, drawableWidth));
    box.x = (drawableWidth - box.width) / 2;
    box.y = 0;
    return box;
}

}  // namespace runtime::desktop
