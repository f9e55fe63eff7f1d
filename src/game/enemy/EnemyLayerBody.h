// The body of an enemy formation or wave: the point the units fly at, with an
// inner and an outer radius, and the test of whether a unit has reached it.
#pragma once

#include <string>

namespace game {

struct EnemyLayerBody {
    static constexpr const char* TYPE = "enemyGroup";
    // The reach never falls closer than this beyond the inner radius.
    static constexpr int LEAST_REACH = 5;
    static constexpr double OUTER_SHARE = 0.7;

    std::string type = TYPE;
    double x = 0;
    double y = 0;
    double radiusStart = 0;
    double radiusEnd = 0;

    // Whether a circle of that radius at (x, y) touches the body: within 70 % of
    // the outer radius, but never nearer than the inner radius plus 5.
    bool overlap(double p_x, double p_y, double p_radius) const;
};

}  // namespace game
