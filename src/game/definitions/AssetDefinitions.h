// The catalogue of pictures and clips ("assets") that every other catalogue
// resolves its asset ids in.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinition.h"
#include "game/definitions/TypedDefinitions.h"

namespace game {

class AssetDefinitions : public TypedDefinitions<AssetDefinition> {
public:
    void init(const pugi::xml_node& p_root);
};

}  // namespace game
