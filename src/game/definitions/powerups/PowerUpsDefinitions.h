// The power-ups of the "powerups" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/powerups/PowerUpDefinition.h"

namespace game {

class PowerUpsDefinitions : public TypedDefinitions<PowerUpDefinition> {
public:
    void init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets);
    // One power-up, uniformly at random; nothing when the catalogue is empty.
    std::shared_ptr<PowerUpDefinition> getRandom() const;
};

}  // namespace game
