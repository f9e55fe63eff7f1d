// One kind of thing the player can be given (energy, gems, gold, moves, a box,
// experience, theory, a card); its id is the resource id of the whole game.
#pragma once

#include <memory>
#include <string>

#include "core/definitions/Definition.h"
#include "game/definitions/iWithAsset.h"

namespace game {

class RewardDefinition : public core::Definition, public iWithAsset {
public:
    // A text key of the localization file.
    std::string name;
    std::shared_ptr<AssetDefinition> m_asset;
    std::shared_ptr<AssetDefinition> icon;

    std::shared_ptr<AssetDefinition> asset() const override { return m_asset; }
    std::string icon_file() const { return icon ? icon->file : std::string(); }
    double icon_scale() const { return icon ? icon->scale : 0; }
};

}  // namespace game
