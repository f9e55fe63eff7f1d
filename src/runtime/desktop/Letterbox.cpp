/*
 * Works out where the stage sits in the drawable, in whole pixels. Both ways of fitting start from
 * measure, whose box fills the drawable and carries the scale, then narrow one side and centre the
 * result. fit takes its proportion from the base constants, refit from the box it is called on, so
 * a fitted box has to exist first.
 */
#include "runtime/desktop/Letterbox.h"

#include <algorithm>

namespace runtime::desktop {

Letterbox Letterbox::measure(int p_drawableWidth, int p_drawableHeight, int p_windowWidth, int p_windowHeight) {
    Letterbox box;
    const int drawableWidth = std::max(1, p_drawableWidth);
    box.drawableHeight = std::max(1, p_drawableHeight);
    // The widths give the scale; a window without a width takes it from the heights, and one with
    // neither keeps 1.
    box.pixelsPerPoint = p_windowWidth > 0 ? static_cast<double>(drawableWidth) / p_windowWidth : 1.0;
    if (p_windowWidth <= 0 && p_windowHeight > 0) {
        box.pixelsPerPoint = static_cast<double>(box.drawableHeight) / p_windowHeight;
    }
    box.width = drawableWidth;
    box.height = box.drawableHeight;
    return box;
}

Letterbox Letterbox::fit(int p_drawableWidth, int p_drawableHeight, int p_windowWidth, int p_windowHeight) {
    Letterbox box = measure(p_drawableWidth, p_drawableHeight, p_windowWidth, p_windowHeight);
    const int drawableWidth = box.width;
    // Integer arithmetic: the widest portrait stage of this height.
    const long widest = static_cast<long>(box.drawableHeight) * BASE_WIDTH / BASE_HEIGHT;
    // A 1000 by 814 drawable gives a stage 459 wide at x 270; one only 300 wide is filled across.
    box.width = static_cast<int>(std::clamp<long>(widest, 1, drawableWidth));
    box.x = (drawableWidth - box.width) / 2;
    box.y = 0;
    return box;
}

Letterbox Letterbox::refit(int p_drawableWidth, int p_drawableHeight, int p_windowWidth, int p_windowHeight) const {
    Letterbox box = measure(p_drawableWidth, p_drawableHeight, p_windowWidth, p_windowHeight);
    const long drawableWidth = box.width, drawableHeight = box.height;
    // Both serve as divisors below, so neither may be zero.
    const long keptWidth = std::max(1, width), keptHeight = std::max(1, height);
    // Integer arithmetic, to the nearest pixel: the first stage comes back whole.
    if (drawableWidth * keptHeight <= drawableHeight * keptWidth) {
        box.height = static_cast<int>(
            std::clamp<long>((drawableWidth * keptHeight + keptWidth / 2) / keptWidth, 1, drawableHeight));
    } else {
        // From a 459 by 814 stage, a 1000 by 1000 drawable gives (459000 + 407) / 814 = 564 wide,
        // at x 218.
        box.width = static_cast<int>(
            std::clamp<long>((drawableHeight * keptWidth + keptHeight / 2) / keptHeight, 1, drawableWidth));
    }
    box.x = static_cast<int>((drawableWidth - box.width) / 2);
    box.y = static_cast<int>((drawableHeight - box.height) / 2);
    return box;
}

}  // namespace runtime::desktop
