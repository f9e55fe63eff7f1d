// Sneezes on a cell with the force of a crowd; its countdown shuffles more of the board.
#pragma once

#include "game/definitions/enemy/EnemyOrderDefinition.h"

namespace game {

class EnemyMassSneezeDefinition : public EnemyOrderDefinition {
public:
    std::string order() const override { return "masssneeze"; }
    std::string countedType() const override { return "masssneeze"; }
};

}  // namespace game
