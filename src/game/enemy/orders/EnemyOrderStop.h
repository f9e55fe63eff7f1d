// Stop: an enemy puts a stop on a top-row tile and every cell below it in the
// column is locked. Each acting enemy turn counts the stop down; when it runs
// out the column unlocks from the bottom up.
#pragma once

#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderStop : public EnemyOrder {
public:
    EnemyOrderStop();

    // The unlock span of the last stop removed replaces the delay.
    double processGrid(int p_group, int p_step, double p_delay) override;

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.stops); }
    void onLanded(Spit& p_spit) override;

private:
    double doGridAction(double p_delay);
};

}  // namespace game
