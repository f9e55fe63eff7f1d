// Sneezes on a cell; when its countdown runs out it shuffles the cell's neighbours.
#pragma once

#include "game/definitions/enemy/EnemyOrderDefinition.h"

namespace game {

class EnemySneezeDefinition : public EnemyOrderDefinition {
public:
    std::string order() const override { return "sneeze"; }
    std::string countedType() const override { return "sneeze"; }
};

}  // namespace game
