// One of the player's doctors: the tile colour it fights with, its damage, its
// pictures and its three boost slots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/AssetDefinition.h"
#include "game/definitions/hero/DoctorBoostDefinition.h"

namespace game {

class DoctorDefinition : public core::Definition {
public:
    std::string name;
    std::string desc;
    std::string head_icon;
    int id_pawn = 0;
    int damage_start = 0;
    int damage = 0;
    std::shared_ptr<AssetDefinition> boost_progress_asset1;
    std::shared_ptr<AssetDefinition> boost_progress_asset2;
    // Slot n is entry n - 1.
    std::vector<std::shared_ptr<DoctorBoostDefinition>> boosts;

    void setAsset(std::shared_ptr<AssetDefinition> p_asset) { m_asset = std::move(p_asset); }
    std::string asset_file() const { return m_asset ? m_asset->file : std::string(); }

    void destroy() override { boosts.clear(); }

private:
    std::shared_ptr<AssetDefinition> m_asset;
};

}  // namespace game
