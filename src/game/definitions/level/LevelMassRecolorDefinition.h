// A recolouring germ egg that the level puts on a cell at its start.
#pragma once

#include "game/definitions/level/LevelPlacedOrderDefinition.h"

namespace game {

struct LevelMassRecolorDefinition : LevelPlacedOrderDefinition {
    int moves = 0;
};

}  // namespace game
