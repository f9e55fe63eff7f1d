// One level of an obstacle kind: how many hits it withstands there, and whether
// it acts (only active mud spreads).
#pragma once

namespace game {

struct ObstaclePowerDefinition {
    int id = 0;
    int power = 0;
    bool active = true;
};

}  // namespace game
