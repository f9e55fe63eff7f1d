// An egg that the level puts on a cell at its start: when it hatches it gives
// health back to the wave, in batches.
#pragma once

#include "game/definitions/level/LevelPlacedOrderDefinition.h"

namespace game {

struct LevelEggDefinition : LevelPlacedOrderDefinition {
    int moves = 0;
    int health = 0;
    int cnt = 0;
    int batchPause = 0;
    int batch = 0;
};

}  // namespace game
