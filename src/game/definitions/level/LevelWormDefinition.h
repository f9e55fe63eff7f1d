// A worm that the level puts on a cell at its start, with the wall it leaves behind.
#pragma once

#include "game/definitions/level/LevelPlacedOrderDefinition.h"

namespace game {

struct LevelWormDefinition : LevelPlacedOrderDefinition {
    std::shared_ptr<ObstacleDefinition> obstacle_edge_definition;
    int level_edge = 0;
};

}  // namespace game
