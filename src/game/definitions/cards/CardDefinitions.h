// The cards of the "cards" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/cards/CardDefinition.h"

namespace game {

class CardDefinitions : public TypedDefinitions<CardDefinition> {
public:
    void init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets);
};

}  // namespace game
