// A kind of thing that sits in a cell or on a cell's edge: boxes, blocks, jails,
// walls, portal ends, and what enemy orders spit onto the board. It gives the
// kind's pictures, in general and per tile colour, whether the cell under it may
// still fall, and its levels with their power.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/AssetDefinition.h"
#include "game/definitions/obstacle/ObstaclePowerDefinition.h"

namespace game {

class ObstacleDefinition : public core::Definition {
public:
    // Cell and edge kinds, and those placed by enemy orders.
    static constexpr const char* TYPE_EDGE = "edge";
    static constexpr const char* TYPE_BOX = "box";
    static constexpr const char* TYPE_BLOCK = "block";
    static constexpr const char* TYPE_JAIL = "jail";
    static constexpr const char* TYPE_PORTAL_INPUT = "portal_input";
    // The block the board puts into cells that a start grid marks "0".
    static constexpr int ID_BLOCK = 4;
    // The mud kinds, drawn in their own way.
    static constexpr int ID_MUD = 16;
    static constexpr int ID_MUD_ORDER = 21;

    std::string type;
    bool movable = false;
    std::vector<ObstaclePowerDefinition> levels;

    void setIcon(std::shared_ptr<AssetDefinition> p_icon) { m_icon = std::move(p_icon); }
    void addAsset(std::shared_ptr<AssetDefinition> p_asset) { m_assets.push_back(std::move(p_asset)); }
    void addSpecialAsset(int p_pawnId, std::shared_ptr<AssetDefinition> p_asset) {
        m_specialAssets[p_pawnId].push_back(std::move(p_asset));
    }

    // Pictures run from the strongest state to the weakest.
    std::string asset_file() const { return m_assets.empty() ? std::string() : m_assets.front()->file; }
    double asset_scale() const { return m_assets.empty() ? 1 : m_assets.front()->scale; }
    std::vector<std::string> assets() const;
    // The special pictures of a tile colour; empty when it has none.
    std::vector<std::string> getSpecialAssets(int p_pawnId) const;

    // The power at a placement level (from 1, the N-th entry in file order): 0 at
    // level 0, -1 (indestructible) below 0 or past the last entry.
    int powerOfLevel(int p_level) const;
    // The smallest entry id whose power is at least p_power; 1 when none is.
    int levelOfPower(int p_power) const;

    void destroy() override {
        levels.clear();
        m_specialAssets.clear();
        Definition::destroy();
    }

private:
    std::shared_ptr<AssetDefinition> m_icon;
    std::vector<std::shared_ptr<AssetDefinition>> m_assets;
    std::map<int, std::vector<std::shared_ptr<AssetDefinition>>> m_specialAssets;
};

}  // namespace game
