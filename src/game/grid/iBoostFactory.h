// Makes the play object of a doctor's boost that a new item on the board
// carries, by the boost's kind. Level play implements it with its seven kinds.
#pragma once

#include <memory>

#include "base/Object.h"
#include "game/grid/BoostInGrid.h"

namespace game {

class ProgressBoost;

class iBoostFactory {
public:
    virtual ~iBoostFactory() = default;
    // Null for a kind it does not know: the item then stays a plain one.
    virtual base::Owned<BoostInGrid> createBoost(const std::shared_ptr<const ProgressBoost>& p_boost) = 0;
};

}  // namespace game
