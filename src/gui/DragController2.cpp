/*
 * Replaces the two vertical steps so that a move or coast that would pass a limit lands exactly on
 * it with speed 0. The base class's next update then finds the content at rest and ends the coast.
 */
#include "gui/DragController2.h"

namespace gui {

double DragController2::moveVertically(double p_delta) {
    const double position = offset();
    // The sign test lets content that already lies past the limit be moved back without a jump.
    if (position - p_delta > startLimit() && p_delta < 0) {
        setOffset(startLimit());
        return 0;
    }
    if (position - p_delta < endLimit() && p_delta > 0) {
        setOffset(endLimit());
        return 0;
    }
    setOffset(position - p_delta);
    return p_delta;
}

void DragController2::coastVertically() {
    const double position = offset();
    const double step = _mouseSpeed;
    if (position - step > startLimit()) {
        setOffset(startLimit());
        _mouseSpeed = 0;
    } else if (position - step < endLimit()) {
        setOffset(endLimit());
        _mouseSpeed = 0;
    } else {
        setOffset(position - step);
    }
}

}  // namespace gui
