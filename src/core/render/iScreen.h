// The screen's metrics in the game's terms: one logical world 320 units wide,
// the scales that take it to device pixels, art and interface, and the fixed
// game area of 320 x 566 units. Fixed between resizes.
#pragma once

namespace core {

class iScreen {
public:
    virtual ~iScreen() = default;
    // The physical diagonal in whole inches (4 or less is a small screen).
    virtual int displaySize() const = 0;
    virtual int appWidth() const = 0;
    virtual int appHeight() const = 0;
    // Device pixels per logical unit.
    virtual double appScale() const = 0;
    // The scale art is drawn at.
    virtual double assetsScale() const = 0;
    virtual double guiScale() const = 0;
    // appScale / guiScale: interface-layer units to device pixels.
    virtual double transformScale() const = 0;
    // 566 minus appHeight.
    virtual int gameOffsetY() const = 0;
    virtual int gameWidth() const = 0;
    virtual int gameHeight() const = 0;
};

}  // namespace core
