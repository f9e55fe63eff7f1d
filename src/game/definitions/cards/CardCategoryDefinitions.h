// The card categories of the "card_categories" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/cards/CardCategoryDefinition.h"

namespace game {

class CardCategoryDefinitions : public TypedDefinitions<CardCategoryDefinition> {
public:
    void init(const pugi::xml_node& p_root);
};

}  // namespace game
