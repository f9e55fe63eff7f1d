// The enemy factory's waves and their formations as the orders see them. It
// keeps one view per wave and per formation for as long as the orders live,
// so a spit in flight can still ask whether its enemy is there.
#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"
#include "game/enemy/orders/iEnemyOrderFactory.h"

namespace game {

class Enemy;
class EnemyFactory;
class EnemyGroup;

class EnemyFactoryOrderSide : public iEnemyOrderFactory {
public:
    explicit EnemyFactoryOrderSide(EnemyFactory& p_factory);
    ~EnemyFactoryOrderSide() override;

    std::vector<iEnemyOrderWave*> orderWaves() const override;
    void regenerate(const EnemyEggDefinition& p_egg, iEnemyOrderWave& p_wave) override;
    void transform(iEnemyOrderEnemy& p_enemy) override;

private:
    class EnemyView;
    class WaveView;

    WaveView& view(EnemyGroup& p_wave) const;
    EnemyView& view(Enemy& p_enemy) const;

    EnemyFactory* m_factory;
    mutable std::vector<std::unique_ptr<WaveView>> m_waves;
    mutable std::vector<std::unique_ptr<EnemyView>> m_enemies;
};

}  // namespace game
