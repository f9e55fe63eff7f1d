// Where the canvas sits in the browser's window. The first fit is as tall as
// the window and no wider than the game's proportion, centred, so the stage
// is portrait whatever shape the window has. Every later fit keeps the
// proportion of that first stage, which the game's layout was made for, as
// large as the window allows and centred, with bars beside or above and below
// it. Its pixels follow the device pixel ratio, so the game is sharp on a
// HiDPI screen.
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
    // A later fit, asked of the first one (each from the first, so none drifts).
    PortraitBox refit(double p_windowCssWidth, double p_windowCssHeight, double p_devicePixelRatio) const;
    // A position in CSS pixels from the canvas's corner, in stage pixels.
    double toStageX(double p_cssX) const { return p_cssX * width / cssWidth; }
    double toStageY(double p_cssY) const { return p_cssY * height / cssHeight; }
};

}  // namespace runtime::web
