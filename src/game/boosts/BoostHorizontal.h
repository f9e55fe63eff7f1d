// The line boost along its row; it sets off line boosts, random recolours and
// activators that its row reaches.
#pragma once

#include "game/boosts/BoostLine.h"

namespace game {

class BoostHorizontal : public BoostLine {
public:
    BoostHorizontal(const ProgressBoost& p_boost, GameTurn& p_gameTurn, base::Owned<BoostGraphics> p_graphics)
        : BoostLine(p_boost, p_gameTurn, std::move(p_graphics), true) {}
};

}  // namespace game
