// The game-wide balance of the "config" file: how much more a long chain hits,
// the tables of both dynamic-difficulty schemes, when gem tiles appear, and what
// invitations and friends' gifts give.
#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "base/ProcessState.h"

namespace game {

class ConfigDefinition {
public:
    // Doctor essences one boost upgrade costs.
    static constexpr int ESSENCES_RATIO = 5;
    // Gems for logging in through the social network.
    static constexpr int FB_REWARD = 50;
    // The dynamic-difficulty scheme: 0 weak/strong, 1 reactive, other predictive.
    static inline int DDA = 2;

    struct DamageMultiplierDef {
        int start = 0;
        int end = 0;  // -1: no upper bound
        double value = 0;
    };
    struct BalanceRow {
        double start = 0;
        double end = 0;
        double value = 0;
        double value2 = 0;
    };
    struct GiftReward {
        int id = 0;  // reward id
        int cnt = 0;
        int probability = 0;
    };

    void init(const pugi::xml_node& p_root);
    void destroy();

    // The multiplier of a chain of that many tiles; 1 when no row covers it.
    double getDamageForLength(int p_length) const;
    // The rows of a balance group in file order, or nothing when it is missing.
    const std::vector<BalanceRow>* getBalance(const std::string& p_group) const;

    int box_cooldown = 0;
    double box_chance = 0;
    int gem_moves_min = 0;
    int gem_moves_max = 0;
    int gem_spend_cnt = 0;
    int median_gem_min = 0;
    int median_gem_max = 0;
    int median_theory_min = 0;
    int median_theory_max = 0;
    int median_exp_min = 0;
    int median_exp_max = 0;
    int invite_reward_cnt = 0;
    int invite_reward_id = 0;
    std::vector<GiftReward> gift_rewards;
    double predictive_koef1 = 0;
    double predictive_koef2 = 0;

private:
    std::vector<DamageMultiplierDef> m_damage;
    std::map<std::string, std::vector<BalanceRow>> m_balance;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"game::ConfigDefinition", [] { DDA = 2; }};
};

}  // namespace game
