// Drops food that jumps to the enemy after its countdown and transforms it.
#pragma once

#include "game/definitions/enemy/EnemyOrderDefinition.h"

namespace game {

class EnemyFoodDefinition : public EnemyOrderDefinition {
public:
    EnemyFoodDefinition() { m_level = 1; }
    std::string order() const override { return "transform"; }
    std::string countedType() const override { return "food"; }
};

}  // namespace game
