// Recolours a tile to another colour of the level; places no obstacle.
#pragma once

#include "game/definitions/enemy/EnemyOrderDefinition.h"

namespace game {

class EnemyRecolorDefinition : public EnemyOrderDefinition {
public:
    int id_obstacle() const override { return 0; }
    int level() const override { return 0; }
    int moves() const override { return 0; }
    bool recolor() const override { return true; }
    std::string order() const override { return "recolor"; }
    std::string countedType() const override { return ""; }
};

}  // namespace game
