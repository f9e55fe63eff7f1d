// The wheel of fortune: its sectors in file order.
#pragma once

#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/wheel/WheelRewardDefinition.h"

namespace game {

class WheelDefinition : public core::Definition {
public:
    std::vector<WheelRewardDefinition> rewards;

    // The first sector of that id, or nothing.
    const WheelRewardDefinition* getRewardByID(int p_id) const {
        for (const WheelRewardDefinition& reward : rewards) {
            if (reward.id_def == p_id) return &reward;
        }
        return nullptr;
    }
    // The first sector of that kind, or nothing.
    const WheelRewardDefinition* getRewardByType(const std::string& p_type) const {
        for (const WheelRewardDefinition& reward : rewards) {
            if (reward.value_type == p_type) return &reward;
        }
        return nullptr;
    }
};

}  // namespace game
