// What one opened treasure box holds: up to three rewards and the power-ups
// found with them.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "core/AbstractClass.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/RewardDefinition.h"

namespace game {

class BoxInstance : public core::AbstractClass {
public:
    static constexpr int SLOTS = 3;

    std::shared_ptr<BoxDefinition> box_definition;
    std::array<int, SLOTS> reward_cnt{};
    // An empty slot holds nothing.
    std::array<std::shared_ptr<RewardDefinition>, SLOTS> reward_definition{};
    // Power-up id to count, in id order.
    std::map<int, int> powerUps;
};

}  // namespace game
