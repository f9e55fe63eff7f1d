// A pair of portal ends on a level's board: tiles that leave the input cell
// come out of the output cell.
#pragma once

#include "game/definitions/level/LevelObstacleDefinition.h"

namespace game {

class LevelPortalDefinition : public LevelObstacleDefinition {
public:
    std::shared_ptr<ObstacleDefinition> boxDefinition1;  // drawn at the input
    std::shared_ptr<ObstacleDefinition> boxDefinition2;  // drawn at the output
    int r1 = 0;
    int c1 = 0;
    int r2 = 0;
    int c2 = 0;
};

}  // namespace game
