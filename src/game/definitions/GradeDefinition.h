// One treasure-box grade: among others, how often the buy-box wheel lands on a
// box of it.
#pragma once

#include "core/definitions/Definition.h"

namespace game {

class GradeDefinition : public core::Definition {
public:
    int win = 0;
    int lost = 0;
    int gem = 0;
    int gold = 0;
    int chance = 0;
    // The weight of this grade's boxes on the buy-box wheel.
    int chance_wheel = 0;
};

}  // namespace game
