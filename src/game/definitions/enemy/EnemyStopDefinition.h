// Locks a cell and every cell below it in its column for a number of enemy phases.
#pragma once

#include "game/definitions/enemy/EnemyOrderDefinition.h"

namespace game {

class EnemyStopDefinition : public EnemyOrderDefinition {
public:
    std::string order() const override { return "stop"; }
    std::string countedType() const override { return "stop"; }
};

}  // namespace game
