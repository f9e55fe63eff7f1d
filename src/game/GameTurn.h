// The turn state of the running level that the board reads and writes: the
// refill count behind the one-hit-per-refill rule, the multiplier of the chain
// being released, the shuffle and mud flags, and the weak/strong tallies.
#pragma once

namespace game {

struct GameTurn {
    // 0 before the start board; one more at the start of each move's refill.
    int generateStep = 0;
    // One more for each move that costs a turn.
    int turn = 0;
    // Length multiplier of the chain being released.
    double damageMultiplier = 1;
    int weak = 0;
    int strong = 0;
    // A mud obstacle lost a point this turn, so no mud spreads.
    bool affectedMud = false;
    // During a shuffle's refill every tile with an item may move.
    bool shuffleMode = false;
};

}  // namespace game
