// Anything the game draws: a container, a sprite, a text, a clip or an emitter.
// Game and interface code only ever see this and its five kinds; the render
// system makes them. Positions are in the parent's units, rotation in radians,
// alpha and colour multipliers from 0 to 1; a mask is in device pixels.
//
// A display object is a base::Object with one owner, its creator. Destroying a
// container disposes the nodes of everything under it, while the wrappers of
// those children may still be held and called: such calls do nothing and are
// logged, never undefined behaviour.
#pragma once

#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"

namespace core {

class iDisplayObject;

// What a pointer signal of a display object tells its listeners. Which fields
// carry meaning depends on the kind of object (see its backend):
// - `object`: the object whose signal fires (a container's signals report hits
//   on its children with the container here);
// - `name`: for a sprite's click, the name attached to its node (a button's),
//   none when unset;
// - `x`, `y`: for a sprite's down and up the pointer in device pixels of the
//   drawing surface; for its move, in the sprite's own units from its centre;
//   for a text's down and up, in world units of the camera that delivered it.
struct MouseEvent {
    MouseEvent() = default;
    explicit MouseEvent(iDisplayObject* p_object, std::optional<std::string> p_name = std::nullopt, double p_x = 0,
                        double p_y = 0)
        : object(p_object), name(std::move(p_name)), x(p_x), y(p_y) {}

    iDisplayObject* object = nullptr;
    std::optional<std::string> name;
    double x = 0;
    double y = 0;
};

using MouseSignal = base::Signal<const MouseEvent&>;

class iDisplayObject : public base::Object {
public:
    // Index 0 or more inserts the child there (0 is drawn first, below the
    // others); -1 puts it on top. A child in another container moves.
    virtual void add(iDisplayObject* p_child, int p_index = -1) = 0;
    virtual void remove(iDisplayObject* p_child) = 0;

    virtual bool visible() const = 0;
    virtual void setVisible(bool p_visible) = 0;
    virtual double scaleX() const = 0;
    virtual double scaleY() const = 0;
    virtual void setScaleX(double p_scale) = 0;
    virtual void setScaleY(double p_scale) = 0;
    virtual void setPosition(double p_x, double p_y) = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void setX(double p_x) = 0;
    virtual void setY(double p_y) = 0;
    // Objects take no pointer input until told so.
    virtual void setMouseEnabled(bool p_enabled) = 0;

    // None where the object has no such signal (a sprite before initialize, any
    // object after destroy).
    virtual MouseSignal* signalOnMouseClick() = 0;
    virtual MouseSignal* signalOnMouseUp() = 0;
    virtual MouseSignal* signalOnMouseDown() = 0;
    virtual MouseSignal* signalOnMouseOut() = 0;

    virtual double alpha() const = 0;
    virtual void setAlpha(double p_alpha) = 0;
    // Inactive: neither drawn nor hit, with everything under it.
    virtual void setActive(bool p_active) = 0;
    virtual double rotation() const = 0;
    virtual void setRotation(double p_radians) = 0;
    // A clipping rectangle in device pixels of the drawing surface, intersected
    // with the parent's.
    virtual void maskRect(int p_x, int p_y, int p_width, int p_height) = 0;
    // Bits matched against the cameras' masks: 1 main, 2 interface; 0 every camera.
    virtual void setCameraGroup(int p_group) = 0;
};

}  // namespace core
