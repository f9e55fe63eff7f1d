// The line boost along its column; besides what the row boost sets off it also
// sets off pickers.
#pragma once

#include "game/boosts/BoostLine.h"

namespace game {

class BoostVertical : public BoostLine {
public:
    BoostVertical(const ProgressBoost& p_boost, GameTurn& p_gameTurn, base::Owned<BoostGraphics> p_graphics)
        : BoostLine(p_boost, p_gameTurn, std::move(p_graphics), false) {}
};

}  // namespace game
