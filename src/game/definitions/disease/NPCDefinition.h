// A patient on the level map, cured by completing one level.
#pragma once

#include <memory>
#include <string>

#include "core/definitions/Definition.h"
#include "game/definitions/AssetDefinition.h"

namespace game {

class NPCDefinition : public core::Definition {
public:
    std::shared_ptr<AssetDefinition> asset;
    // Localization key of the patient's name.
    std::string name;
    // The patient's clip on the map.
    std::string animation;
    // Completing this level cures the patient.
    int level = 0;
    // Localization key of the cause of the illness, shown once cured.
    std::string reason;
    std::string screenshot;

    std::string asset_file() const { return asset ? asset->file : std::string(); }
    double asset_scale() const { return asset ? asset->scale : 1; }
};

}  // namespace game
