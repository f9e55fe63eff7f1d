// A sneeze of one colour over the whole board, placed by the level at its
// start; it always goes off after three moves.
#pragma once

#include "game/definitions/level/LevelPlacedOrderDefinition.h"

namespace game {

struct LevelMassSneezeDefinition : LevelPlacedOrderDefinition {
    static constexpr int SNEEZE_MOVES = 3;
    int moves = SNEEZE_MOVES;
};

}  // namespace game
