// Turns a popup's pointer events into scrolling of one content container along
// one axis inside a fixed window, and lets the content coast on after the
// finger is lifted. The content may be pulled past either end against a
// growing resistance and springs back (rubber-band ends).
//
// It draws nothing and owns nothing: the owner masks the content, forwards
// every press, move and release (in interface units) and its per-tick update,
// and refreshes what the content shows on onDragging and onUpdating. Every
// update is one coasting step, so speeds are in units per tick.
#pragma once

#include <optional>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/render/Viewport.h"
#include "core/render/iDisplayObject.h"

namespace gui {

class DragController : public base::Object {
public:
    static constexpr int DRAG_VERTICAL = 0;
    static constexpr int DRAG_HORIZONTAL = 1;
    static constexpr int DEFAULT_REACH = 50;     // units of pull beyond an end
    static constexpr double FRICTION = 0.9;      // speed kept per update
    static constexpr double STOP_SPEED = 1;      // units per update
    static constexpr double COAST_REACH = 500;   // overshoot at which a coast stands still
    static constexpr double SPRING_SHARE = 100;  // of COAST_REACH: a fifth of the overshoot per update

    // p_min is the start offset (the content rests at most at -p_min), p_max the
    // content's extent, p_viewBottom the window's length on the vertical axis;
    // the viewport's right edge is the window's length on the horizontal axis.
    DragController(core::iDisplayObject* p_element, int p_min, int p_max, std::optional<core::Viewport> p_viewport,
                   int p_viewBottom, int p_type, int p_maxDistanceFromStart = DEFAULT_REACH,
                   int p_maxDistanceFromEnd = DEFAULT_REACH);

    // The pointer's coordinate on the axis where the press landed.
    void onMouseDown(double p_dragStart);
    void onMouseMove(double p_x, double p_y);
    void onMouseUp();
    // One coasting step; the elapsed time is not used.
    void onUpdate(int p_deltaTime);
    // A new content extent. The content does not move.
    void setMax(int p_max);

    // The offset rests within [endLimit(), startLimit()].
    double startLimit() const { return -_min; }
    double endLimit() const { return windowLength() - _max; }
    int max() const { return _max; }
    bool started() const { return m_started; }
    bool dragging() const { return m_dragging; }
    bool coasting() const { return m_afterDragTween; }
    double speed() const { return _mouseSpeed; }

    // After every move handled during a press.
    base::Signal<> onDragging;
    // On a release that ends a drag; coasting starts.
    base::Signal<> onDragFinished;
    // After every coasting step.
    base::Signal<> onUpdating;
    // When coasting ends, and on every release that ends no drag.
    base::Signal<> onUpdateFinished;

protected:
    void _destroy() override;

    bool vertical() const { return _type == DRAG_VERTICAL; }
    double offset() const;
    void setOffset(double p_offset);
    // A move by p_delta on the vertical axis; returns the speed it leaves.
    virtual double moveVertically(double p_delta);
    // One coasting step on the vertical axis, after the stop test.
    virtual void coastVertically();

    // A move with rubber-band ends, on either axis.
    double moveWithResistance(double p_delta);
    // What share of a step or of the speed an overshoot of p_over lets through.
    static double pullShare(double p_over, double p_reach);
    // A coasting step with the spring, on either axis.
    void coastWithSpring();

    double _mouseSpeed = 0;

private:
    double windowLength() const;
    int extent(int p_max) const;
    bool atRest() const;

    base::Ref<core::iDisplayObject> _element;
    int _type;
    int _min;
    int _max = 0;
    std::optional<core::Viewport> _viewport;
    int _viewBottom;
    // The pointer's coordinate at the last press or applied move.
    double _om = 0;
    int m_maxDistanceFromStart;
    int m_maxDistanceFromEnd;
    bool m_started = false;
    bool m_dragging = false;
    bool m_afterDragTween = false;
};

}  // namespace gui
