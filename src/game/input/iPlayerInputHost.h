// What the player input asks of the running level around it: the battle
// preview on the enemy waves and the boost slots, and the player's unit group.
// The level's parts implement it.
#pragma once

#include <vector>

#include "game/battle/BattleFormation.h"

namespace game {

class Actors;

class iPlayerInputHost {
public:
    virtual ~iPlayerInputHost() = default;
    // Computes the chain's damage, shows the combo, previews the waves' health
    // and the slots' charge, and reports the running damage through the input's
    // signalOnShowDamage.
    virtual void previewBattle(std::vector<BattleFormation> p_chain, std::vector<BattleFormation> p_extra) = 0;
    // The chain went: the wave marker, the health preview and the slots' preview go.
    virtual void cancelPreview() = 0;
    // The player's units: forget the last battle, reset (destroying those left),
    // and take over those a released tile made.
    virtual void forgetLastBattle() = 0;
    virtual void resetPlayerUnits(bool p_destroy) = 0;
    virtual void transferUnits(Actors* p_units) = 0;
};

}  // namespace game
