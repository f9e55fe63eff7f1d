// What every enemy order that a level places itself shares: the cell it stands
// on and the obstacle kind it puts there.
#pragma once

#include <memory>

#include "game/definitions/obstacle/ObstacleDefinition.h"

namespace game {

struct LevelPlacedOrderDefinition {
    virtual ~LevelPlacedOrderDefinition() = default;
    int r = 0;
    int c = 0;
    std::shared_ptr<ObstacleDefinition> obstacle_definition;
};

}  // namespace game
