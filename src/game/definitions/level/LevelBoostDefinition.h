// A boost that a level places on a cell of its start board, at a fixed grade.
#pragma once

#include "game/progress/ProgressBoost.h"

namespace game {

class LevelBoostDefinition : public ProgressBoost {
public:
    using ProgressBoost::ProgressBoost;
    int r = 0;
    int c = 0;
};

}  // namespace game
