// The player's drag along the map's room: the room follows the finger, runs
// on after a flick and slows to a stop, and a swipe that did not move the
// room pages to the neighbouring disease. It moves its `MenuScreen`'s room.
#pragma once

namespace gui {

class iMapHost;

class MapDrag {
public:
    // The fling: speed per 16 ms, its decay per update and its floor.
    static constexpr double FLING_REACH = 10;
    static constexpr double FLING_DECAY = 0.95;
    static constexpr double FLING_FLOOR = 0.01;
    static constexpr double FLING_STEP_MS = 16;

    explicit MapDrag(iMapHost& p_host) : m_host(p_host) {}

    // Positions in interface units; only x counts.
    void onMouseDown(double p_x);
    void onMouseMove(double p_x);
    void onMouseUp(double p_x);
    void updateFling(int p_milliseconds);
    void stopFling() { m_tween = false; }
    bool flinging() const { return m_tween; }

private:
    // How far a finger may travel and still tap, as the buttons reckon it.
    double tapThreshold() const;

    iMapHost& m_host;
    bool m_dragging = false;
    double m_drag_downX = 0;
    double m_drag_sX = 0;
    double m_delta = 0;
    double m_drag_containerX = 0;
    bool m_tween = false;
    double m_tweenSpeed = 0;
};

}  // namespace gui
