// The boosts of the "boosts" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/boost/BoostDefinition.h"
#include "game/definitions/boost/BoostTypeDefinitions.h"

namespace game {

class BoostDefinitions : public TypedDefinitions<BoostDefinition> {
public:
    // Fill both catalogues before this call: each boost looks up its picture and type while being
    // read, and a later load does not relink it.
    void init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets, const BoostTypeDefinitions& p_types);
};

}  // namespace game
