// The reward kinds of the "rewards" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/RewardDefinition.h"
#include "game/definitions/TypedDefinitions.h"

namespace game {

class RewardDefinitions : public TypedDefinitions<RewardDefinition> {
public:
    void init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets);
};

}  // namespace game
