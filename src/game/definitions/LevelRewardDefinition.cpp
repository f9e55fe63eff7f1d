/*
 * Turns reward elements into pairs of an amount and a reward kind looked up by id.
 */
#include "game/definitions/LevelRewardDefinition.h"

#include "base/Xml.h"
#include "game/definitions/RewardDefinitions.h"

namespace game {

LevelRewardDefinition LevelRewardDefinition::read(const pugi::xml_node& p_reward, const RewardDefinitions& p_rewards) {
    return {base::xml::integer(p_reward, "cnt"), p_rewards.get(base::xml::integer(p_reward, "id_reward"))};
}

std::vector<LevelRewardDefinition> LevelRewardDefinition::readAll(const pugi::xml_node& p_parent,
                                                                  const RewardDefinitions& p_rewards) {
    std::vector<LevelRewardDefinition> out;
    // A line whose id is unknown is kept with its cnt, so the result has one entry for each reward
    // element.
    for (const pugi::xml_node reward : p_parent.children("reward")) out.push_back(read(reward, p_rewards));
    return out;
}

}  // namespace game
