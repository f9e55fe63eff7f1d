// The strength of a boost type at one grade: the charge its slot must collect,
// the power of its effect and the damage multiplier its tile adds.
#pragma once

namespace game {

struct BoostGradeDefinition {
    int id = 0;
    int power = 0;
    int target_count = 0;
    double multiplier = 0;
};

}  // namespace game
