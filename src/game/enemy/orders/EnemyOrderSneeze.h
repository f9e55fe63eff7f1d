// Sneeze: an enemy spits a sneeze onto a tile. Two acting enemy turns after
// it landed it goes off: the tiles around it swap places in random pairs, and
// the sneeze stays as an inert obstacle.
#pragma once

#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderSneeze : public EnemyOrder {
public:
    // The countdown at which a sneeze goes off, and where it then rests.
    static constexpr int ACTING_MOVES = 2;
    static constexpr int SPENT_MOVES = 1;

    EnemyOrderSneeze();

    double processGrid(int p_group, int p_step, double p_delay) override;

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.sneeze); }

private:
    void doGridAction();
    void sneeze(const GridTile& p_tile, bool& p_toFirstList);
};

}  // namespace game
