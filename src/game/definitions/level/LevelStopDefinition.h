// A lock that the level puts on a cell at its start, for a number of moves.
#pragma once

#include "game/definitions/level/LevelPlacedOrderDefinition.h"

namespace game {

struct LevelStopDefinition : LevelPlacedOrderDefinition {
    int moves = 0;
};

}  // namespace game
