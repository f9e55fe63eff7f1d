// The card sets of the "card_sets" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/RewardDefinitions.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/cards/CardSetDefinition.h"

namespace game {

class CardSetDefinitions : public TypedDefinitions<CardSetDefinition> {
public:
    // Pictures are looked up during this call, and p_rewards is passed on to the reader of each
    // set's rewards.
    void init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets, const RewardDefinitions& p_rewards);
};

}  // namespace game
