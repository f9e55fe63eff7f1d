/*
 * Lists the asset files of an obstacle kind and converts between its levels, counted from 1, and
 * their powers.
 */
#include "game/definitions/obstacle/ObstacleDefinition.h"

#include <optional>

namespace game {

std::vector<std::string> ObstacleDefinition::assets() const {
    std::vector<std::string> files;
    files.reserve(m_assets.size());
    for (const auto& asset : m_assets) files.push_back(asset->file);
    return files;
}

std::vector<std::string> ObstacleDefinition::getSpecialAssets(int p_pawnId) const {
    std::vector<std::string> files;
    const auto it = m_specialAssets.find(p_pawnId);
    // A pawn without special assets gives an empty list, not the common assets.
    if (it == m_specialAssets.end()) return files;
    for (const auto& asset : it->second) files.push_back(asset->file);
    return files;
}

int ObstacleDefinition::powerOfLevel(int p_level) const {
    if (p_level == 0) return 0;
    // With two levels, level 2 reads index 1, while level 3 gives -1.
    if (p_level < 0 || p_level > static_cast<int>(levels.size())) return -1;
    return levels[static_cast<std::size_t>(p_level - 1)].power;
}

int ObstacleDefinition::levelOfPower(int p_power) const {
    std::optional<int> level;
    for (const ObstaclePowerDefinition& entry : levels) {
        // Takes the smallest id whose power suffices, or 1 if none does. Ids of 999 and above
        // count here, unlike in LevelObstacleDefinition::levelOf.
        if (entry.power >= p_power && (!level || entry.id < *level)) level = entry.id;
    }
    return level.value_or(1);
}

}  // namespace game
