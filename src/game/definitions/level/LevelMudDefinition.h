// Mud that the level spreads on a cell at its start.
#pragma once

#include "game/definitions/level/LevelPlacedOrderDefinition.h"

namespace game {

struct LevelMudDefinition : LevelPlacedOrderDefinition {
    int level = 0;
};

}  // namespace game
