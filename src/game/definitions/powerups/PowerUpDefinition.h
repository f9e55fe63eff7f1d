// A power-up the player can buy and use in a level: 1 "recolor", 2 "bomb",
// 3 "damage".
#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "core/definitions/Definition.h"
#include "game/definitions/AssetDefinition.h"
#include "game/definitions/powerups/iPowerUpPuppetFactory.h"

namespace game {

class PowerUpDefinition : public core::Definition {
public:
    static constexpr const char* TYPE_RECOLOR = "recolor";
    static constexpr const char* TYPE_BOMB = "bomb";
    static constexpr const char* TYPE_DAMAGE = "damage";

    std::shared_ptr<AssetDefinition> asset;
    std::string type;
    std::string name;
    int price = 0;

    // The animated icon of this power-up's type; nothing (with a warning) for
    // any other type.
    base::Owned<base::Object> createPuppet(iPowerUpPuppetFactory& p_factory) const;
};

}  // namespace game
