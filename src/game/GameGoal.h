// One goal of a running level: what is still to do of it and whether it was
// ever completed.
#pragma once

#include <memory>

#include "game/definitions/level/LevelConditionDefinition.h"

namespace game {

struct GameGoal {
    std::shared_ptr<const LevelConditionDefinition> definition;
    // Still to do; 0 once completed.
    int count = 0;
    // Set once, never cleared.
    bool completed = false;
};

}  // namespace game
