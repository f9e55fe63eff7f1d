/*
 * Waits out the pause, then multiplies velocity by acceleration at most once per tick, however
 * many milliseconds the tick covers.
 */
#include "game/physics/Force.h"

#include <algorithm>

namespace game {

void Force::onTick(int p_milliseconds) {
    if (pause > 0) {
        pause -= p_milliseconds;
        return;
    }
    m_countdown -= p_milliseconds;
    if (m_countdown > 0) return;
    velocity.x *= acceleration.x;
    velocity.y *= acceleration.y;
    if (max != 0) velocity.y = std::clamp(velocity.y, -max, max);
    m_countdown = STEP_MS;
}

}  // namespace game
