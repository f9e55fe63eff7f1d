// The damage power-up: the aimed tile attacks alone at sixty times its damage,
// boosts and obstacles included, while its picture flies at the first wave
// still standing.
#pragma once

#include "game/iEnemyFactory.h"
#include "game/powerups/PowerUp.h"

namespace game {

class iEnemyGroup;

class PowerUpAttack : public PowerUp {
public:
    static constexpr int ID = 3;
    static constexpr double MULTIPLIER = 60;

    PowerUpAttack(GameTurn& p_gameTurn, PlayerInput& p_playerInput, EnemyGroupList& p_enemyGroups)
        : PowerUp(p_gameTurn, p_playerInput), m_enemyGroups(&p_enemyGroups) {}

    bool canApplyAt(int p_r, int p_c) override;
    void apply(int p_r, int p_c) override;
    // The first wave, in the level's order, with health left after the damage decided.
    iEnemyGroup* getAttackGroup() const;

private:
    EnemyGroupList* m_enemyGroups;
};

}  // namespace game
