// What stands on one cell of a level's board when it starts: a box, block or
// jail in the cell, the walls on its right and bottom edges, and what the cell's
// obstacle gives when it is destroyed. The board builds such records for the
// obstacles that enemy orders place, too.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/LevelRewardDefinition.h"
#include "game/definitions/obstacle/ObstacleDefinition.h"

namespace game {

class LevelObstacleDefinition {
public:
    virtual ~LevelObstacleDefinition() = default;

    // 0 nothing, below 0 indestructible, 1 to n an entry of the kind's level list.
    int rightLevel = 0;
    int bottomLevel = 0;
    int boxLevel = 0;
    std::shared_ptr<ObstacleDefinition> rightDefinition;
    std::shared_ptr<ObstacleDefinition> bottomDefinition;
    std::shared_ptr<ObstacleDefinition> boxDefinition;
    std::vector<LevelRewardDefinition> rewards;

    int rightPower() const { return powerOf(rightDefinition.get(), rightLevel); }
    int bottomPower() const { return powerOf(bottomDefinition.get(), bottomLevel); }
    int boxPower() const { return powerOf(boxDefinition.get(), boxLevel); }
    int getBoxPowerByLevel(int p_level) const { return powerOf(boxDefinition.get(), p_level); }

    int getBoxLevelByPower(int p_power) const { return levelOf(boxDefinition.get(), p_power); }
    int getRightLevelByPower(int p_power) const { return levelOf(rightDefinition.get(), p_power); }
    int getBottomLevelByPower(int p_power) const { return levelOf(bottomDefinition.get(), p_power); }

    // The number of levels of the cell obstacle's kind; 0 without one.
    int getMaxLevel() const { return boxDefinition ? static_cast<int>(boxDefinition->levels.size()) : 0; }
    // Whether the cell obstacle acts at that level (only active mud spreads).
    bool getActiveByLevel(int p_level) const;

    std::vector<std::string> boxAssets() const { return boxDefinition->assets(); }
    std::vector<std::string> rightAssets() const { return rightDefinition->assets(); }
    std::vector<std::string> bottomAssets() const { return bottomDefinition->assets(); }
    double boxScale() const { return boxDefinition->asset_scale(); }
    double rightScale() const { return rightDefinition->asset_scale(); }
    double bottomScale() const { return bottomDefinition->asset_scale(); }
    std::vector<std::string> getSpecialAssets(int p_index) const { return boxDefinition->getSpecialAssets(p_index); }

    void destroy() { rewards.clear(); }

    // The power of a slot at level L: 0 at 0, -1 below 0 or past the kind's list.
    static int powerOf(const ObstacleDefinition* p_kind, int p_level);
    // The smallest level id below 999 whose power covers p_power; 1 when none.
    static int levelOf(const ObstacleDefinition* p_kind, int p_power);
};

}  // namespace game
