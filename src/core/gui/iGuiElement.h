// What every interface element offers its owner: life, placement, visibility,
// the pointer and language hooks and its own tick tweens. A claim button and a
// shop's package tile are reached through interfaces that extend this one.
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Tween.h"

namespace core {

class Actuator;
class iDisplayObject;

class iGuiElement {
public:
    virtual ~iGuiElement() = default;

    virtual void init() = 0;
    virtual void destroy() = 0;
    virtual void setName(const std::string& p_name) = 0;
    virtual iDisplayObject* container() const = 0;
    virtual void setX(double p_x) = 0;
    virtual void setY(double p_y) = 0;
    virtual void setVisible(bool p_visible) = 0;
    virtual bool visible() const = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual double height() const = 0;
    virtual double width() const = 0;
    virtual const std::string& name() const = 0;
    virtual void onMouseDown(double p_x, double p_y) = 0;
    virtual void onMouseUp(double p_x, double p_y) = 0;
    virtual void onMouseMove(double p_x, double p_y) = 0;
    virtual void localize() = 0;
    virtual void mouseEnabled(bool p_enabled) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double p_alpha) = 0;
    virtual void setScaleX(double p_scale) = 0;
    virtual double scaleX() const = 0;
    virtual void setScaleY(double p_scale) = 0;
    virtual double scaleY() const = 0;
    virtual int centerX() const = 0;
    virtual int centerY() const = 0;
    virtual void onUpdate(int p_milliseconds) = 0;
    // A timer of the element's own tween set (a tween without target).
    virtual base::Ref<Actuator> addActuator(double p_duration) = 0;
    virtual void setPosition(double p_x, double p_y) = 0;
    virtual void setScale(double p_x, double p_y) = 0;
    virtual void addToContainer(iDisplayObject* p_parent) = 0;
    virtual double rotation() const = 0;
    virtual void setRotation(double p_radians) = 0;
    virtual double degRotation() const = 0;
    virtual void setDegRotation(double p_degrees) = 0;
    virtual double halfHeight() const = 0;
    virtual double halfWidth() const = 0;
    virtual void add(iDisplayObject* p_displayObject) = 0;
};

}  // namespace core
