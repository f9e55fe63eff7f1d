// The pill: it reaches nothing on the board. Its strength is its own tile's
// attack at the grade's multiplier, drawn as a laser towards the enemies.
#pragma once

#include "game/boosts/BoostBase.h"

namespace game {

class BoostPill : public BoostBase {
public:
    using BoostBase::BoostBase;
};

}  // namespace game
