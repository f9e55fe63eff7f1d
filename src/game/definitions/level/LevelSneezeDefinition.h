// A sneeze that the level puts on a cell at its start; it always goes off
// after three moves.
#pragma once

#include "game/definitions/level/LevelPlacedOrderDefinition.h"

namespace game {

struct LevelSneezeDefinition : LevelPlacedOrderDefinition {
    static constexpr int SNEEZE_MOVES = 3;
    int moves = SNEEZE_MOVES;
};

}  // namespace game
