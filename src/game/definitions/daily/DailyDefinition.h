// One day of the daily reward calendar.
#pragma once

#include <string>

#include "core/definitions/Definition.h"

namespace game {

class DailyDefinition : public core::Definition {
public:
    // Compare these with the std::string `type`; == between two of the pointers would compare
    // addresses, not text.
    static constexpr const char* TYPE_RESOURCE = "resource";
    static constexpr const char* TYPE_BOX_RESOURCE = "box_resource";
    static constexpr const char* TYPE_POWER_UP = "power_up";
    static constexpr const char* TYPE_RANDOM_POWER_UP = "random_power_up";

    // Stored as read, so it may hold a text outside the constants above.
    std::string type;
    int type_id = 0;
    int count = 0;
    int grade = 0;
    int reward_id = 0;
};

}  // namespace game
