/*
 * Turns a press along x into movement of the host's room. The press records where finger and room
 * stood, each move shifts the room by its step, and the release either pages to a neighbour or
 * sets a target and speed that updateFling then follows. The three mouse handlers do nothing while
 * the map is hidden or locked.
 */
#include "gui/screens/menu_screen/MapDrag.h"

#include "core/gui/components/Button.h"
#include "core/render/CoreScreen.h"
#include "gui/GuiRequirements.h"
#include "gui/screens/menu_screen/iMapHost.h"

namespace gui {

double MapDrag::tapThreshold() const {
    const core::CoreScreen* screen = m_host.engine() != nullptr ? m_host.engine()->screen() : nullptr;
    const double dpi = screen != nullptr ? screen->dpi() : core::Button::POINTS_PER_INCH;
    return core::Button::SLOP_POINTS * (dpi / core::Button::POINTS_PER_INCH);
}

void MapDrag::onMouseDown(double p_x) {
    if (!m_host.shown() || m_host.isLocked()) return;
    m_dragging = true;
    m_drag_downX = p_x;
    m_drag_sX = p_x;
    m_drag_containerX = m_host.roomX();
    stopFling();
}

void MapDrag::onMouseMove(double p_x) {
    if (!m_host.shown() || m_host.isLocked() || !m_dragging) return;
    m_delta = m_drag_sX - p_x;
    m_host.setRoomX(m_host.restrictPosition(m_host.roomX() - m_delta));
    m_drag_sX = p_x;
}

void MapDrag::onMouseUp(double p_x) {
    if (!m_host.shown() || m_host.isLocked() || !m_dragging) return;
    m_dragging = false;
    if (m_host.roomX() == m_drag_containerX) {
        stopFling();
        const double travel = m_drag_downX - p_x;
        const double threshold = tapThreshold();
        if (travel < -threshold) {
            m_host.onBtnPrev();
        } else if (travel > threshold) {
            m_host.onBtnNext();
        }
    } else {
        // Target and speed agree: a last step of -8 aims 80 units further at speed 4, and 4
        // shrinking by 0.95 per 16 ms update adds up to 80.
        m_drag_containerX = m_host.roomX() - FLING_REACH * m_delta;
        m_tweenSpeed = -m_delta / 2;
        m_tween = true;
    }
    m_drag_containerX = m_host.restrictPosition(m_drag_containerX);
}

void MapDrag::updateFling(int p_milliseconds) {
    if (!m_tween) return;
    double x = m_host.roomX() + m_tweenSpeed * p_milliseconds / FLING_STEP_MS;
    m_tweenSpeed *= FLING_DECAY;
    // Shrinking steps only approach the target, so a positive speed is held at 0.01 to reach it. A
    // speed of 0 is lifted too, or neither arrival test would pass.
    if (m_tweenSpeed >= 0 && m_tweenSpeed <= FLING_FLOOR) m_tweenSpeed = FLING_FLOOR;
    if ((m_tweenSpeed > 0 && x >= m_drag_containerX) || (m_tweenSpeed < 0 && x <= m_drag_containerX)) {
        x = m_drag_containerX;
        m_tween = false;
    }
    m_host.setRoomX(x);
}

}  // namespace gui
