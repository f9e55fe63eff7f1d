// One enemy wave of a level: its enemies, its health and regeneration cap, and
// what killing it gives.
#pragma once

#include <memory>
#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/LevelRewardDefinition.h"
#include "game/definitions/enemy/EnemyDefinition.h"

namespace game {

class EnemyGroupDefinition : public core::Definition {
public:
    std::vector<LevelRewardDefinition> rewards;
    int health = 0;
    int max_health = 0;
    // The pawn a shield formation of the wave catches.
    int absorb = 0;
    // The wave's place among the level's waves, from 1.
    int idOrder = 0;

    const std::vector<std::shared_ptr<EnemyDefinition>>& enemies() const { return m_enemies; }
    void addEnemy(std::shared_ptr<EnemyDefinition> p_enemy) { m_enemies.push_back(std::move(p_enemy)); }
    void addReward(LevelRewardDefinition p_reward) { rewards.push_back(std::move(p_reward)); }

    void destroy() override {
        rewards.clear();
        for (const auto& enemy : m_enemies) enemy->destroy();
        m_enemies.clear();
        Definition::destroy();
    }

private:
    std::vector<std::shared_ptr<EnemyDefinition>> m_enemies;
};

}  // namespace game
