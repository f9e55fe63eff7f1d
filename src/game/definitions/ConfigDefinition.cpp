/*
 * Reads the game-wide balance from one XML tree and answers lookups in its tables. init() replaces
 * the values of an earlier call, so it can run again with another tree. Damage rows are searched
 * in file order, while a balance group is handed out whole by name.
 */
#include "game/definitions/ConfigDefinition.h"

#include "base/Xml.h"

namespace game {

using base::xml::integer;
using base::xml::number;

void ConfigDefinition::init(const pugi::xml_node& p_root) {
    m_damage.clear();
    // Only a "predictive" group sets these two, so without the zeroing a tree lacking that group
    // would keep the previous values.
    predictive_koef1 = 0;
    predictive_koef2 = 0;
    for (const pugi::xml_node row : p_root.child("damage").children("multiplier")) {
        m_damage.push_back({integer(row, "start"), integer(row, "end"), number(row, "value")});
    }

    m_balance.clear();
    for (const pugi::xml_node group : p_root.child("balance").children("group")) {
        const std::string name = base::xml::text(group, "name");
        // This creates the group even if it has no rows, so getBalance() then returns an empty
        // table and not null.
        std::vector<BalanceRow>& rows = m_balance[name];
        rows.clear();  // a later group of the same name replaces the earlier one
        if (name == "predictive") {
            predictive_koef1 = number(group, "koef1");
            predictive_koef2 = number(group, "koef2");
        }
        for (const pugi::xml_node row : group.children("multiplier")) {
            rows.push_back({number(row, "start"), number(row, "end"), number(row, "value"), number(row, "value2")});
        }
    }

    const pugi::xml_node rewards = p_root.child("rewards");
    // In pugixml a missing child is an empty node that can be queried further, so these chained
    // lookups need no check for absent sections.
    box_cooldown = integer(rewards.child("box"), "cooldown");
    box_chance = number(rewards.child("box"), "chance");
    gem_moves_min = integer(rewards.child("gem"), "moves_min");
    gem_moves_max = integer(rewards.child("gem"), "moves_max");
    gem_spend_cnt = integer(rewards.child("gem"), "spend_cnt");

    const pugi::xml_node medians = p_root.child("medians");
    median_gem_min = integer(medians.child("gem"), "min");
    median_gem_max = integer(medians.child("gem"), "max");
    median_theory_min = integer(medians.child("theory"), "min");
    median_theory_max = integer(medians.child("theory"), "max");
    median_exp_min = integer(medians.child("exp"), "min");
    median_exp_max = integer(medians.child("exp"), "max");

    const pugi::xml_node invite = p_root.child("invite").child("reward");
    invite_reward_id = integer(invite, "id_reward");
    invite_reward_cnt = integer(invite, "cnt");

    gift_rewards.clear();
    for (const pugi::xml_node reward : p_root.child("gift").children("reward")) {
        gift_rewards.push_back({integer(reward, "id_reward"), integer(reward, "cnt"), integer(reward, "probability")});
    }
}

// With the damage rows gone, getDamageForLength() returns 1 for every length until the next
// init().
void ConfigDefinition::destroy() {
    m_damage.clear();
    gift_rewards.clear();
}

double ConfigDefinition::getDamageForLength(int p_length) const {
    for (const DamageMultiplierDef& row : m_damage) {
        // Both ends are included and the first fitting row wins. With rows 3 to 5 at 1.5 and 6 to
        // -1 at 2, length 5 gives 1.5, length 9 gives 2, and length 2 fits none and gives 1.
        if (row.start <= p_length && (p_length <= row.end || row.end == -1)) return row.value;
    }
    return 1;
}

const std::vector<ConfigDefinition::BalanceRow>* ConfigDefinition::getBalance(const std::string& p_group) const {
    const auto it = m_balance.find(p_group);
    // The pointer leads into m_balance, so it should not be kept across an init(), which clears
    // the map.
    return it == m_balance.end() ? nullptr : &it->second;
}

}  // namespace game
