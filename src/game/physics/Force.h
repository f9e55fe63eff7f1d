// A push that grows by its acceleration every 10 ms after an optional pause,
// its vertical part capped. Units are steered by the movement modules instead,
// so nothing makes one today.
#pragma once

#include "game/physics/Vector2D.h"

namespace game {

class Force {
public:
    static constexpr int STEP_MS = 10;

    Force(const Vector2D& p_velocity, const Vector2D& p_acceleration, double p_max = 0, int p_pause = 0)
        : velocity(p_velocity), acceleration(p_acceleration), max(p_max), pause(p_pause) {}

    void onTick(int p_milliseconds);

    Vector2D velocity;
    Vector2D acceleration;
    // Cap of the vertical part; 0 = none.
    double max = 0;
    // Milliseconds before it starts to grow.
    int pause = 0;

private:
    int m_countdown = 0;
};

}  // namespace game
