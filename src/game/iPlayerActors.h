// The player's units in flight during a battle, as the battle watch removes
// them into hits. The battle side implements it.
#pragma once

#include "core/AbstractClass.h"

namespace game {

class iEnemyGroup;

class iPlayerActors : public core::AbstractClass {
public:
    virtual int aliveCount() const = 0;
    // Attackers the calculation left over.
    virtual int calculationAttackers() const = 0;
    virtual void setCalculationAttackers(int p_attackers) = 0;
    virtual iEnemyGroup* targetEnemyGroup() const = 0;
    virtual void setTargetEnemyGroup(iEnemyGroup* p_group) = 0;
    // Forgets the leader the others follow.
    virtual void clearFirstActor() = 0;
    // Removes up to p_count units that overlap an enemy of the target: with
    // p_absorbed only units of p_pawn, else any but p_pawn (any when 0).
    // Gives the number removed.
    virtual int kill(int p_count, int p_pawn, bool p_absorbed) = 0;
    virtual void removeAll() = 0;
    virtual void onTick(int p_milliseconds) = 0;
};

}  // namespace game
