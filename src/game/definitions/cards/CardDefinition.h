// A collectible card: its set, its place in the set and the level from which
// it can be collected.
#pragma once

#include <memory>
#include <string>

#include "core/definitions/Definition.h"
#include "game/definitions/AssetDefinition.h"

namespace game {

class CardDefinition : public core::Definition {
public:
    std::shared_ptr<AssetDefinition> asset;
    std::string name;
    std::string desc;
    int id_disease = 0;
    int id_card_set = 0;
    // Position in its set, from 1.
    int order = 0;
    // Collectable once the completed level reaches it.
    int level = 0;
};

}  // namespace game
