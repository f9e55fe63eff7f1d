// Sleep: an enemy jails an item below the top row. The jail covers the item,
// which sleeps until the player's hits break it; the kind does nothing more.
#pragma once

#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderSleep : public EnemyOrder {
public:
    EnemyOrderSleep();

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.obstacles); }
};

}  // namespace game
