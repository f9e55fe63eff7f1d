// The pointer over a turning wheel: it flicks back and forth while the wheel
// runs fast, sweeps ever slower as it slows, and comes to rest upright. Both
// the wheel of fortune and the box wheel tick it on every step of their
// slowing tween.
#pragma once

#include <algorithm>

namespace gui {

struct WheelPointer {
    static constexpr double SWING_DEG = -60;
    static constexpr double REST_ZONE_DEG = -10;
    static constexpr double REST_SPEED = 0.017;
    static constexpr double STEP_DEG = 100;
    static constexpr double MIN_DEG = -61;
    static constexpr double MAX_DEG = 1;

    double angle = 0;  // degrees
    double direction = -1;

    void start() {
        angle = 0;
        direction = -1;
    }
    // One step at a speed from 1 (full) down to 0; answers the new angle.
    double step(double p_speed) {
        if (angle <= SWING_DEG) {
            direction = 1;
            angle = 0;
        } else if (angle >= 0) {
            direction = -1;
        }
        if (angle >= REST_ZONE_DEG && p_speed <= REST_SPEED) {
            angle = 0;
        } else {
            angle = std::clamp(angle + direction * p_speed * STEP_DEG, MIN_DEG, MAX_DEG);
        }
        return angle;
    }
};

}  // namespace gui
