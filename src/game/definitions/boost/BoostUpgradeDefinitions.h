// The training price tables of the "boost_upgrades" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/boost/BoostUpgradeDefinition.h"

namespace game {

class BoostUpgradeDefinitions : public TypedDefinitions<BoostUpgradeDefinition> {
public:
    void init(const pugi::xml_node& p_root);
};

}  // namespace game
