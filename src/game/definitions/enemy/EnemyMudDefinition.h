// Spreads mud over a cell; only active mud spreads further.
#pragma once

#include "game/definitions/enemy/EnemyOrderDefinition.h"

namespace game {

class EnemyMudDefinition : public EnemyOrderDefinition {
public:
    EnemyMudDefinition() { m_level = 1; }
    int moves() const override { return 0; }
    std::string order() const override { return "mud"; }
    std::string countedType() const override { return "mud"; }
};

}  // namespace game
