// Anything that stands on the board or fights in a level: a tile colour whose
// units attack, the pill, a reward or box tile, or a germ of an enemy wave.
#pragma once

#include <memory>
#include <string>

#include "core/definitions/Definition.h"
#include "game/definitions/AssetDefinition.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/RewardDefinition.h"

namespace game {

class PawnDefinition : public core::Definition {
public:
    std::string name;
    // "army", "reward", "box" or "enemy".
    std::string type;
    // The enemy order kind germs built on this pawn run; "" for none.
    std::string order;
    // Units one tile of this pawn sends into battle.
    int cnt = 0;
    std::shared_ptr<AssetDefinition> animation;
    std::shared_ptr<AssetDefinition> explodeAnimation;
    std::shared_ptr<AssetDefinition> asset;
    // The looks of a colour's units, by the chain's damage multiplier.
    std::shared_ptr<AssetDefinition> asset1;
    std::shared_ptr<AssetDefinition> asset2;
    std::shared_ptr<AssetDefinition> asset3;
    std::shared_ptr<AssetDefinition> icon;
    double collision_mass = 0;
    int collision_size = 0;
    int collision_radius = 0;
    std::shared_ptr<RewardDefinition> rewardDefinition;
    std::shared_ptr<BoxDefinition> boxDefinition;

    std::string asset_file() const { return asset ? asset->file : std::string(); }
    double asset_scale() const { return asset ? asset->scale : 1; }
    std::string icon_file() const { return icon ? icon->file : std::string(); }
    double icon_scale() const { return icon ? icon->scale : 1; }
};

}  // namespace game
