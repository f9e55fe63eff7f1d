// Regeneration: an enemy lays eggs on the board. Each egg counts the acting
// enemy turns down and then hatches: it leaves the board and flies back to the
// active wave, which regains the egg's health up to its maximum. Everything
// the kind animates stands still while the level is paused.
#pragma once

#include <vector>

#include "base/Object.h"
#include "core/render/iSprite.h"
#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderRegeneration : public EnemyOrder {
public:
    static constexpr double FLIGHT_S = 0.5;

    EnemyOrderRegeneration();

    double processGrid(int p_group, int p_step, double p_delay) override;

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.egg); }
    void _destroy() override;

private:
    struct Hatched {
        base::Owned<core::iSprite> picture;
        std::shared_ptr<const EnemyEggDefinition> record;
        iEnemyOrderWave* wave = nullptr;
        std::shared_ptr<base::Life> waveLife;
    };

    double doGridAction(int p_group, double p_delay);
    void regenerate(const std::shared_ptr<Hatched>& p_egg);

    std::vector<std::shared_ptr<Hatched>> m_hatched;
};

}  // namespace game
