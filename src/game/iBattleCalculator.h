// Works out the damage of a released chain and spreads it over the waves.
// The battle side implements it.
#pragma once

#include "core/AbstractClass.h"
#include "game/iEnemyFactory.h"
#include "game/iPlayerInput.h"

namespace game {

class iBattleCalculator : public core::AbstractClass {
public:
    struct Result {
        // The whole damage of the move.
        int damage = 0;
        // Units left over after every wave took its share.
        int attackers = 0;
    };

    // Fills in each formation's damage; with p_combo the chain's multiplier shows.
    virtual void calculateDamage(FormationList& p_snake, FormationList& p_army, bool p_combo) = 0;
    // Decides each wave's share (its calculated health and the units it owes);
    // a real battle (not a preview) changes the waves.
    virtual Result calculate(const FormationList& p_snake, const FormationList& p_army, EnemyGroupList& p_groups,
                             iEnemyFactory& p_factory, bool p_real) = 0;
};

}  // namespace game
