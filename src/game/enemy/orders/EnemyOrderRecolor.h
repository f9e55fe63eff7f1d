// Recolour: an enemy spits at a tile whose item then shows and chains as
// another colour of the level. It leaves no obstacle and acts only once.
#pragma once

#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderRecolor : public EnemyOrder {
public:
    EnemyOrderRecolor();

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.recolors); }
    // The trial recolours the item and gives it back its own colour.
    void removeTrial(GridTile& p_tile) override { p_tile.revertColor(); }
};

}  // namespace game
