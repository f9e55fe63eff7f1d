// Mud: an enemy covers a tile with mud that the player must clear with hits.
// In every acting enemy turn in which the player's move damaged no mud, all
// active mud thickens and one mud spreads to a free neighbour.
#pragma once

#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderMud : public EnemyOrder {
public:
    static constexpr int THICK_LEVEL = 2;

    EnemyOrderMud();

    double processGrid(int p_group, int p_step, double p_delay) override;

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.mud); }

private:
    double doGridAction(double p_delay);
    // A free orthogonal neighbour of the mud, drawn at random; null for none.
    GridTilePtr getRandomTileForGrow(const GridTile& p_mud) const;
    void grow(const GridTilePtr& p_target, const std::shared_ptr<const iEnemyOrderDefinition>& p_record);
};

}  // namespace game
