/*
 * Computes the canvas's pixel size and its CSS place in the window. fit takes the window's height
 * and caps the width; refit runs fit on the new window for a usable ratio and height, then
 * shortens one side to the proportion of the box it is called on.
 */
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
    // At ratio 1 a 1920 by 1080 window allows 1080 * 459 / 814 = 608 pixels of width, with cssLeft
    // at 656. A 400 by 800 window would allow 451 and is held to 400.
    box.width =
        static_cast<int>(std::clamp<long>(widest, 1, std::max(1L, std::lround(std::floor(windowWidth * ratio)))));
    box.cssWidth = box.width / ratio;
    box.cssHeight = box.height / ratio;
    box.cssLeft = std::floor((windowWidth - box.cssWidth) / 2);
    box.cssTop = 0;
    return box;
}

PortraitBox PortraitBox::refit(double p_windowCssWidth, double p_windowCssHeight, double p_devicePixelRatio) const {
    const PortraitBox window = fit(p_windowCssWidth, p_windowCssHeight, p_devicePixelRatio);
    // Taken back from the fitted box, because fit replaces a ratio that is zero, negative or not
    // finite with 1.
    const double ratio = window.width / window.cssWidth;
    // The window's whole pixels, of which the stage takes the largest box of its first proportion.
    const long windowWidth = std::max(1L, std::lround(std::floor(std::max(1.0, p_windowCssWidth) * ratio)));
    const long windowHeight = window.height;
    const long keptWidth = std::max(1, width), keptHeight = std::max(1, height);
    PortraitBox box = window;
    // Integer arithmetic, to the nearest pixel: the first stage comes back whole.
    if (windowWidth * keptHeight <= windowHeight * keptWidth) {
        box.width = static_cast<int>(windowWidth);
        box.height =
            static_cast<int>(std::clamp<long>((windowWidth * keptHeight + keptWidth / 2) / keptWidth, 1, windowHeight));
    } else {
        box.height = static_cast<int>(windowHeight);
        box.width = static_cast<int>(
            std::clamp<long>((windowHeight * keptWidth + keptHeight / 2) / keptHeight, 1, windowWidth));
    }
    box.cssWidth = box.width / ratio;
    box.cssHeight = box.height / ratio;
    box.cssLeft = std::floor((std::max(1.0, p_windowCssWidth) - box.cssWidth) / 2);
    box.cssTop = std::floor((std::max(1.0, p_windowCssHeight) - box.cssHeight) / 2);
    return box;
}

}  // namespace runtime::web
