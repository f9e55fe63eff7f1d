/*
 * Tests reach by centre distance alone: radii 10 and 30 with a unit of 5 give 24, while a unit of
 * 40 gets the minimum, 55 instead of 49.
 */
#include "game/enemy/EnemyLayerBody.h"

#include <cmath>

#include "base/Numbers.h"

namespace game {

bool EnemyLayerBody::overlap(double p_x, double p_y, double p_radius) const {
    const int inner = base::truncate(radiusStart + p_radius);
    int outer = base::truncate(radiusEnd + p_radius);
    outer = base::truncate(outer * OUTER_SHARE);
    if (outer < inner + LEAST_REACH) outer = inner + LEAST_REACH;
    const double dx = p_x - x;
    const double dy = p_y - y;
    return std::sqrt(dx * dx + dy * dy) <= outer;
}

}  // namespace game
