// Where the canvas sits in the browser's window: as tall as the window and no
// wider than the game's proportion, centred, so the stage stays portrait
// whatever shape the window has. Its pixels follow the device pixel ratio, so
// the game is sharp on a HiDPI screen.
#pragma once

namespace runtime::web {

struct PortraitBox {
    // The narrowest proportion the stage keeps, the desktop's first window.
    static constexpr int BASE_WIDTH = 459;
    static constexpr int BASE_HEIGHT = 814;

    double cssLeft = 0;  // CSS pixels in the window
    double cssTop = 0;
    double cssWidth = 1;
    double cssHeight = 1;
    int width = 1;  // the canvas's own pixels: the stage
    int height = 1;

    static PortraitBox fit(double p_windowCssWidth, double p_windowCssHeight, double p_devicePixelRatio);
    // A position in CSS pixels from the canvas's corner, in stage pixels.
    double toStageX(double p_cssX) const { return p_cssX * width / cssWidth; }
    double toStageY(double p_cssY) const { return p_cssY * height / cssHeight; }
};

}  // namespace runtime::web
