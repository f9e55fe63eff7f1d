// The enemy factory as the orders see it: the level's waves in order, and the
// two things an order makes the enemies do, heal a wave and transform an
// enemy. The enemy factory implements it.
#pragma once

#include <vector>

#include "game/enemy/orders/iEnemyOrderWave.h"

namespace game {

class EnemyEggDefinition;

class iEnemyOrderFactory {
public:
    virtual ~iEnemyOrderFactory() = default;

    virtual std::vector<iEnemyOrderWave*> orderWaves() const = 0;
    // A hatched egg reached its wave.
    virtual void regenerate(const EnemyEggDefinition& p_egg, iEnemyOrderWave& p_wave) = 0;
    // Eaten food reached its enemy.
    virtual void transform(iEnemyOrderEnemy& p_enemy) = 0;
};

}  // namespace game
