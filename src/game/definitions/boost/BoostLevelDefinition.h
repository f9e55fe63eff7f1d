// One row of a training price table: what reaching level `id` costs.
#pragma once

namespace game {

struct BoostLevelDefinition {
    int id = 0;
    int gems = 0;
    int tgems = 0;
    int exps = 0;
    int egems = 0;
};

}  // namespace game
