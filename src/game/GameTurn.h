// The turn state of a running level: how many moves and refills were made, the
// multiplier and damage of the move in battle, the flags the enemy orders and
// the mud read, and the weak/strong tallies of the board. The level owns it;
// the board, its generators, the boosts, the enemies and the level screen read it.
#pragma once

#include <limits>

#include "base/Signal.h"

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
    // A mud obstacle lost a point this turn, or the move cost no turn: no mud spreads.
    bool affectedMud = false;
    // During a shuffle's refill every tile with an item may move.
    bool shuffleMode = false;
    // Whether the enemies act after this move (it cost a turn).
    bool doEnemyOrders = true;
    // A wave was killed in this move's battle.
    bool enemyKilled = false;
    // The whole damage of the last move's battle.
    int lastDamage = 0;
    // The combo multiplier last shown; none before the first.
    double prevDamage = std::numeric_limits<double>::quiet_NaN();

    // The combo display: the chain's multiplier, and its hiding.
    base::Signal<double> signalOnShowDamage;
    base::Signal<> signalOnHideDamage;

    void showComboLbl(double p_value) {
        signalOnShowDamage.dispatch(p_value);
        prevDamage = p_value;
    }
    void hideComboLbl() {
        signalOnHideDamage.dispatch();
        prevDamage = 0;
    }
    void destroy() {
        signalOnShowDamage.removeAll();
        signalOnHideDamage.removeAll();
    }
};

}  // namespace game
