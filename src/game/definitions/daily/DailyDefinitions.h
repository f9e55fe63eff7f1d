// The days of the "daily_reward" file, in calendar order.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/daily/DailyDefinition.h"

namespace game {

class DailyDefinitions : public TypedDefinitions<DailyDefinition> {
public:
    void init(const pugi::xml_node& p_root);
};

}  // namespace game
