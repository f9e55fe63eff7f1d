/*
 * Moves one display object along an axis in answer to pointer events and keeps it moving after the
 * release. A press stores the pointer's coordinate, each move applies the difference to the last
 * one and keeps it as the speed, and a release after a move switches on coasting, which onUpdate()
 * carries out until atRest() holds. Dragging and coasting share the limits from startLimit() and
 * endLimit(), and the vertical axis goes through two virtual methods so that a subclass can change
 * its behaviour at the ends.
 */
#include "gui/DragController.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"

namespace gui {

DragController::DragController(core::iDisplayObject* p_element, int p_min, int p_max,
                               std::optional<core::Viewport> p_viewport, int p_viewBottom, int p_type,
                               int p_maxDistanceFromStart, int p_maxDistanceFromEnd)
    : _element(p_element),
      _type(p_type),
      _min(p_min),
      _viewport(p_viewport),
      _viewBottom(p_viewBottom),
      m_maxDistanceFromStart(p_maxDistanceFromStart),
      m_maxDistanceFromEnd(p_maxDistanceFromEnd) {
    // Set in the body because extent() reads the window fields, and _max is declared before
    // _viewport and _viewBottom, so an initializer would run too early.
    _max = extent(p_max);
}

double DragController::windowLength() const {
    if (vertical()) return _viewBottom;
    return _viewport ? _viewport->world.x + _viewport->world.width : 0;
}

// Content no longer than the window has a single resting offset.
int DragController::extent(int p_max) const {
    // With a start offset of 0 and a window of 400, content of 1000 gives an end limit of -600;
    // content of 300 is stored as 400, which puts both limits at 0.
    return p_max > windowLength() ? p_max : static_cast<int>(windowLength()) + _min;
}

// If a shorter extent leaves the offset beyond the new end limit, it stays there until a later
// move or coasting step.
void DragController::setMax(int p_max) { _max = extent(p_max); }

double DragController::offset() const {
    const core::iDisplayObject* element = _element.live();
    if (element == nullptr) return 0;
    return vertical() ? element->y() : element->x();
}

void DragController::setOffset(double p_offset) {
    core::iDisplayObject* element = _element.live();
    if (element == nullptr) return;
    if (vertical()) {
        element->setY(p_offset);
    } else {
        element->setX(p_offset);
    }
}

void DragController::onMouseDown(double p_dragStart) {
    _om = p_dragStart;
    m_started = true;
}

void DragController::onMouseMove(double p_x, double p_y) {
    if (!m_started || isDestroyed()) return;
    const double coordinate = vertical() ? p_y : p_x;
    // Positive when the pointer moves towards smaller coordinates, so the offset is reduced by it:
    // from 100 to 110 gives -10 and the content moves up the axis by 10.
    const double delta = _om - coordinate;
    m_dragging = true;
    _mouseSpeed = vertical() ? moveVertically(delta) : moveWithResistance(delta);
    _om = coordinate;
    onDragging.dispatch();
}

double DragController::moveVertically(double p_delta) { return moveWithResistance(p_delta); }

// Less the further out, and none once past the reach: a pull or a coast far
// beyond an end can never turn round and fling the content off for good.
double DragController::pullShare(double p_over, double p_reach) { return std::max(0.0, 1 - p_over / p_reach); }

double DragController::moveWithResistance(double p_delta) {
    const double position = offset();
    const double start = startLimit(), end = endLimit();
    if (position - p_delta > start && p_delta < 0) {
        // The signed overshoot: a step crossing the limit from inside is scaled up.
        const int over = base::truncate(position + _min);
        // At 25 units past the start with a reach of 50 the share is one half, so a step of -10
        // moves the content by 5.
        setOffset(position - base::truncate(p_delta * pullShare(over, m_maxDistanceFromStart)));
    } else if (position - p_delta < end && p_delta > 0) {
        const int over = base::truncate(end - position);
        setOffset(position - p_delta * pullShare(std::abs(over), m_maxDistanceFromEnd));
    } else {
        setOffset(position - p_delta);
    }
    // The full step, not the damped one, becomes the speed with which the content coasts.
    return p_delta;
}

void DragController::onMouseUp() {
    if (isDestroyed()) return;
    // The flags change before the signals go out, so listeners already see the new state. A
    // release without a move also cancels a coast that is still running.
    const bool dragged = m_dragging;
    m_started = false;
    m_dragging = false;
    if (dragged) {
        m_afterDragTween = true;
        onDragFinished.dispatch();
    } else {
        m_afterDragTween = false;
        onUpdateFinished.dispatch();
    }
}

bool DragController::atRest() const {
    if (std::abs(_mouseSpeed) > STOP_SPEED) return false;
    const double position = offset();
    // The vertical axis accepts up to one unit beyond either limit as rest; the horizontal one
    // does not.
    if (vertical()) return position - 1 <= startLimit() && position + 1 >= endLimit();
    return startLimit() >= position && position >= endLimit();
}

void DragController::onUpdate(int) {
    if (!m_afterDragTween || isDestroyed()) return;
    if (atRest()) {
        m_afterDragTween = false;
        onUpdateFinished.dispatch();
        return;
    }
    if (vertical()) {
        coastVertically();
    } else {
        coastWithSpring();
    }
    // Friction applies after the step: a speed of 10 moves the content by 10, then 9, then 8.1,
    // and falls below STOP_SPEED after 22 steps if no end is reached.
    _mouseSpeed *= FRICTION;
    onUpdating.dispatch();
}

void DragController::coastVertically() { coastWithSpring(); }

void DragController::coastWithSpring() {
    const double position = offset();
    double over = 0;
    double spring = 0;
    if (position > startLimit()) {
        over = position + _min;
        // Rounded away from zero, here and at the other end, so that even a small overshoot is
        // pulled back by a whole unit: 50 over gives 10, and 3 over gives 1.
        spring = std::ceil(SPRING_SHARE * over / COAST_REACH);
    } else if (position < endLimit()) {
        over = position - endLimit();
        spring = std::floor(SPRING_SHARE * over / COAST_REACH);
    }
    setOffset(position - (_mouseSpeed * pullShare(std::abs(over), COAST_REACH) + spring));
}

void DragController::_destroy() { _element.reset(); }

}  // namespace gui
