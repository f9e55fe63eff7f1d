// Mass sneeze: an enemy spits a sneeze that carries one of the level's
// colours. Two acting enemy turns after it landed it goes off and every plain
// tile of that colour on the board is blown away, credited to nothing.
#pragma once

#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderMassSneeze : public EnemyOrder {
public:
    EnemyOrderMassSneeze();

    double processGrid(int p_group, int p_step, double p_delay) override;

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.massSneeze); }
    // The colour is drawn when the spit is decided and travels with it.
    std::optional<EnemyOrderParams> spitParams() override;

private:
    void doGridAction();
    void sneeze(int p_colour);
};

}  // namespace game
