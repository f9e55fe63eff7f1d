// The chain the report's player draws: the solver's longest chain, unless a
// goal that damage alone does not meet is still open (tiles or reward tiles to
// collect, boxes, mud or obstacles to clear). Then the longest chain of each
// colour is weighed by the goal's tiles it takes, and the one taking most is
// drawn, the longer on a tie; while a kill goal is open as well, only a goal
// chain at least half as long as the longest is worth the damage given up.
#pragma once

#include <vector>

#include "game/grid/GridTile.h"

namespace game {
class GameLevel;
class PlayerInput;
}  // namespace game

namespace report {

class ChainChoice {
public:
    static constexpr int FIRST_COLOUR = 5;
    static constexpr int LAST_COLOUR = 9;

    static std::vector<game::GridTilePtr> choose(game::PlayerInput& p_input, const game::GameLevel& p_level);
    // The tiles of the chain that an open goal counts.
    static int goalTiles(const std::vector<game::GridTilePtr>& p_chain, const game::GameLevel& p_level);
};

}  // namespace report
