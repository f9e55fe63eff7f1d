// The enemies' orders of a running level as the enemy factory drives them:
// the orders already on the board act in the board phase, the enemies spit new
// ones in the order phase, and each phase counts what it still waits for. The
// orders implement it; the factory owns them.
#pragma once

#include "core/AbstractClass.h"

namespace game {

class Grid;

class iEnemyOrders : public core::AbstractClass {
public:
    // The board phase for the active wave number and the turn.
    virtual void processGrid(int p_activeGroup, int p_turn) = 0;
    // The order phase: the enemies of the active wave spit.
    virtual void onStep(int p_activeGroup, int p_turn) = 0;
    virtual void onTick(int p_milliseconds) = 0;
    virtual void setPlayerGrid(Grid* p_grid) = 0;

    // Board actions of this turn were started, and how many still run.
    virtual bool hasActions() const = 0;
    virtual void setHasActions(bool p_value) = 0;
    virtual int numberOfActions() const = 0;
    // New orders of this turn were spat, and how many are still flying.
    virtual bool hasOrders() const = 0;
    virtual void setHasOrders(bool p_value) = 0;
    virtual int numberOfOrders() const = 0;
};

}  // namespace game
