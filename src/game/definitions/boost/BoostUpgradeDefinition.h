// A training price table; table 1 prices the doctors' training.
#pragma once

#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/boost/BoostLevelDefinition.h"

namespace game {

class BoostUpgradeDefinition : public core::Definition {
public:
    std::vector<BoostLevelDefinition> levels;

    // The first row of that level, or nothing.
    const BoostLevelDefinition* getLevelByID(int p_level) const {
        for (const BoostLevelDefinition& level : levels) {
            if (level.id == p_level) return &level;
        }
        return nullptr;
    }
};

}  // namespace game
