// What the player input asks of the running level around it: the battle
// preview on the enemy waves and the boost slots, the player's unit group, and
// the dark layer over the board. The level implements it.
#pragma once

#include <vector>

#include "game/battle/BattleFormation.h"

namespace game {

class Actors;

class iPlayerInputHost {
public:
    virtual ~iPlayerInputHost() = default;
    // The length multiplier the combo label shows now (NaN before the first show).
    virtual double shownMultiplier() const = 0;
    // Computes the chain's damage, shows the combo, previews the waves' health
    // and the slots' charge, and reports the running damage through the input's
    // signalOnShowDamage.
    virtual void previewBattle(std::vector<BattleFormation> p_chain, std::vector<BattleFormation> p_extra) = 0;
    // The chain went: the wave marker, the health preview and the slots' preview go.
    virtual void cancelPreview() = 0;
    // The player's units: forget the last battle, reset (destroying those left),
    // take over those a released tile made, and let the simulation move them.
    virtual void forgetLastBattle() = 0;
    virtual void resetPlayerUnits(bool p_destroy) = 0;
    virtual void transferUnits(Actors* p_units) = 0;
    virtual void startUnits() = 0;
    // The dark layer that covered the board during the battle fades out.
    virtual void hideBlack() = 0;
};

}  // namespace game
