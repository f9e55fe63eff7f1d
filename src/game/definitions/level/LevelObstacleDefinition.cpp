/*
 * Translates between an obstacle's level and its power through the level list of its kind, where
 * level 1 is the entry at index 0.
 */
#include "game/definitions/level/LevelObstacleDefinition.h"

#include <optional>

namespace game {

namespace {
// Level entries at or above this id are markers, never a level to fall back to.
constexpr int LEVEL_ID_LIMIT = 999;
}  // namespace

int LevelObstacleDefinition::powerOf(const ObstacleDefinition* p_kind, int p_level) {
    // Level 0 is answered before the kind is looked at, so an empty slot needs none.
    if (p_level == 0) return 0;
    if (p_level < 0 || p_kind == nullptr) return -1;
    if (static_cast<int>(p_kind->levels.size()) > p_level - 1) {
        return p_kind->levels[static_cast<std::size_t>(p_level - 1)].power;
    }
    return -1;
}

int LevelObstacleDefinition::levelOf(const ObstacleDefinition* p_kind, int p_power) {
    if (p_kind == nullptr) return 1;
    std::optional<int> level;
    for (const ObstaclePowerDefinition& entry : p_kind->levels) {
        // The list's order does not matter: with ids 1, 2, 3 of powers 1, 2, 3, a power of 2 gives
        // level 2, and a power of 5 falls back to 1.
        if (entry.id >= LEVEL_ID_LIMIT || entry.power < p_power) continue;
        if (!level || entry.id < *level) level = entry.id;
    }
    return level.value_or(1);
}

bool LevelObstacleDefinition::getActiveByLevel(int p_level) const {
    if (p_level <= 0 || !boxDefinition) return false;
    if (static_cast<std::size_t>(p_level) > boxDefinition->levels.size()) return false;
    return boxDefinition->levels[static_cast<std::size_t>(p_level - 1)].active;
}

}  // namespace game
