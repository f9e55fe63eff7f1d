// A set of cards, with what completing it gives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/AssetDefinition.h"
#include "game/definitions/LevelRewardDefinition.h"

namespace game {

class CardSetDefinition : public core::Definition {
public:
    std::shared_ptr<AssetDefinition> asset;
    std::string name;
    int id_disease = 0;
    int id_card_category = 0;
    std::vector<LevelRewardDefinition> rewards;
};

}  // namespace game
