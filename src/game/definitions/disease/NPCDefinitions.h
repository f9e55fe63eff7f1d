// The patients of the "npcs" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/disease/NPCDefinition.h"

namespace game {

class NPCDefinitions : public TypedDefinitions<NPCDefinition> {
public:
    void init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets);
};

}  // namespace game
