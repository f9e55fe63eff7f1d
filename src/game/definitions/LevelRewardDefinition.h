// One reward line of a level, a wave, a disease, a card set or an obstacle: an
// amount of one reward kind.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "game/definitions/RewardDefinition.h"

namespace game {

class RewardDefinitions;

struct LevelRewardDefinition {
    int cnt = 0;
    // Nothing when the id names no reward kind.
    std::shared_ptr<RewardDefinition> rewardDefinition;

    // From a `reward` element: attributes `cnt` and `id_reward`.
    static LevelRewardDefinition read(const pugi::xml_node& p_reward, const RewardDefinitions& p_rewards);
    // Every `reward` child of the element, in file order.
    static std::vector<LevelRewardDefinition> readAll(const pugi::xml_node& p_parent,
                                                      const RewardDefinitions& p_rewards);
};

}  // namespace game
