// Mass recolour: an enemy puts a chameleon on a top-row tile. It recolours the
// plain tiles around it for good when it lands and again in every acting enemy
// turn, until its countdown runs out (never, at -1) or the player breaks it.
#pragma once

#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderMassRecolor : public EnemyOrder {
public:
    // The countdown of a chameleon that never leaves by itself.
    static constexpr int ENDLESS = -1;

    EnemyOrderMassRecolor();

    double processGrid(int p_group, int p_step, double p_delay) override;

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.massRecolor); }
    void onLanded(Spit& p_spit) override;

private:
    void doGridAction();
    void doRecolor(GridTile& p_tile);
    void onRecolorShown() {}
};

}  // namespace game
