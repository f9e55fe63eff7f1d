// Puts a tile to sleep under a jail; the sleep order places it.
#pragma once

#include "game/definitions/enemy/EnemyOrderDefinition.h"

namespace game {

class EnemySleepDefinition : public EnemyOrderDefinition {
public:
    int moves() const override { return 0; }
    bool showSleepAnimation() const override { return true; }
    std::string order() const override { return "sleep"; }
    std::string countedType() const override { return "jail"; }
};

}  // namespace game
