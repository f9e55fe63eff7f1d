// What one released chain sends into battle: the formations of the chained
// tiles in chain order, of the tiles the boosts reached, and of the collected
// rewards and boxes.
#pragma once

#include <vector>

#include "game/battle/BattleFormation.h"

namespace game {

struct BattlePack {
    std::vector<BattleFormation> armySnake;
    std::vector<BattleFormation> army;
    std::vector<BattleFormation> rewards;
};

}  // namespace game
