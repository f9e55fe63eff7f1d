// One sector of the wheel of fortune: its weight in a spin and what it pays.
#pragma once

#include <string>

namespace game {

struct WheelRewardDefinition {
    static constexpr const char* TYPE_NORMAL = "normal";
    static constexpr const char* TYPE_ENERGY = "energy";
    static constexpr const char* TYPE_POWERUP = "powerup";
    static constexpr const char* TYPE_GOLD = "gold";
    // "full" on an energy sector fills energy up to its capacity.
    static constexpr const char* VALUE_FULL = "full";

    int id_def = 0;
    int chance = 0;
    int box_grade = 0;
    std::string value_type;
    std::string value;
    int value_id = 0;
    double multiplier = 0;
};

}  // namespace game
