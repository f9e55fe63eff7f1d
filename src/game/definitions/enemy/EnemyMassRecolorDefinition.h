// Places a recolourer that turns its neighbours to its colour; a countdown of -1 never runs out.
#pragma once

#include "game/definitions/enemy/EnemyOrderDefinition.h"

namespace game {

class EnemyMassRecolorDefinition : public EnemyOrderDefinition {
public:
    std::string order() const override { return "massrecolor"; }
    std::string countedType() const override { return "massrecolor"; }
};

}  // namespace game
