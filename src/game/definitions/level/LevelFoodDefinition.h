// Germ food that the level puts on a cell at its start.
#pragma once

#include "game/definitions/level/LevelPlacedOrderDefinition.h"

namespace game {

struct LevelFoodDefinition : LevelPlacedOrderDefinition {
    int moves = 0;
};

}  // namespace game
