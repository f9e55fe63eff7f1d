// The enemy side of a running level as the turn cycle drives it: it brings the
// waves in, lets the orders on the board act and the enemies spit new ones,
// and shows the active wave's health. The enemy side implements it.
#pragma once

#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "game/iEnemyGroup.h"

namespace game {

class HealthBarData;
class iPlayerInput;

// The waves of the level in fighting order; the factory fills it, the level owns it.
using EnemyGroupList = std::vector<base::Owned<iEnemyGroup>>;

class iEnemyFactory : public core::AbstractClass {
public:
    // Generate: the level's first tick. Running: a battle runs. Ending: the level is won.
    enum class State { Generate, Waiting, Running, Ending };

    virtual State state() const = 0;
    virtual void setState(State p_state) = 0;
    virtual void setPlayerInput(iPlayerInput& p_input) = 0;

    // A chain went into battle.
    virtual void start() = 0;
    // The active wave stops taunting.
    virtual void onStartBattle() = 0;
    // The chain's multiplier changed: fear or idle.
    virtual void onChangeDamage(double p_previous, double p_multiplier) = 0;
    virtual void onTick(int p_milliseconds) = 0;

    // The board phase: the orders on the board act (only when the move cost a
    // turn); signalOnActionsFinished follows, at once or from the tick.
    virtual void gridOrders(int p_turn) = 0;
    // The order phase: the enemies spit; signalOnEnemyOrdersFinished follows.
    virtual void enemyOrders(int p_turn) = 0;

    // The wave that still has health, or null.
    virtual iEnemyGroup* getActiveLayer() = 0;
    // Switches to the next wave now.
    virtual void generateNextGroup(int p_milliseconds, bool p_force) = 0;
    // Lowers the bar of the wave of that order to a fraction of its maximum, or to whole health.
    virtual void setCurrentHP(int p_order, double p_fraction) = 0;
    virtual void setCurrentHPInt(int p_order, double p_health) = 0;
    virtual void resetHealthBar() = 0;
    // The marker on the wave a chain's preview aims at goes.
    virtual void hideTargets() = 0;
    // The level is won: pending enemy actions stop.
    virtual void reset() = 0;

    base::Signal<> signalOnEnemyOrdersFinished;
    base::Signal<> signalOnActionsFinished;
    // The wave of that order became the current one.
    base::Signal<int> signalOnChangeGroup;
    base::Signal<> signalOnBackgroundMove;
    base::Signal<HealthBarData*> signalOnRegenerateOrTransform;
};

}  // namespace game
