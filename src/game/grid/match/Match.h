// One counted group of like-coloured units on the board: tiles linked by steps
// the chain could take between neighbours.
#pragma once

#include <vector>

#include "game/grid/GridTile.h"

namespace game {

struct Match {
    std::vector<GridTilePtr> tiles;
};

}  // namespace game
