// Turns the tiles of a chain into damage and shares it out over the level's
// waves in fighting order. A released chain's battle lowers the real waves and
// leaves on each the units and health its battle watch then plays off; the
// preview while a chain is drawn works on copies and only moves the health
// bars' marks, the shown damage and the boost slots' preview charge.
#pragma once

#include <vector>

#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "game/battle/BattleFormation.h"
#include "game/enemy/EnemyGroup.h"

namespace game {

class DefinitionsSystem;
class EnemyFactory;
class GameLevel;
struct GameTurn;

class BattleCalculator : public core::AbstractClass {
public:
    using Formations = std::vector<BattleFormation>;

    struct Result {
        // Whole damage dealt.
        int damage = 0;
        // Attackers left after every wave that could be served was served.
        int attackers = 0;
    };

    // The damage of every tile: its doctor's damage times the chain's length
    // multiplier times its own multiplier. The chain's formations come first.
    // With a turn the combo shows (or hides) the length multiplier.
    Formations calculateDamage(const Formations& p_snake, const Formations& p_army,
                               const DefinitionsSystem& p_definitions, GameTurn* p_turn) const;
    // Shares the damage out. p_simulation: a preview on copies of the waves;
    // with a level the preview also charges the boost slots.
    Result calculate(EnemyGroups& p_waves, bool p_simulation, EnemyFactory& p_factory, Formations& p_formations,
                     GameLevel* p_level = nullptr);

    // Sums and removals over the formations of one pawn, in list order; pawn 0
    // means every formation.
    static int getCountByID(int p_pawn, const Formations& p_formations);
    static double getDamageByID(int p_pawn, const Formations& p_formations);
    static void removeCountByID(int p_pawn, Formations& p_formations, int p_count);
    static void removeDamageByID(int p_pawn, Formations& p_formations, double p_amount);

    // The running total of damage as it is dealt.
    base::Signal<int> signalOnShowDamage;

    // One wave's counters during a calculation: the real wave's in a battle, a
    // copy in a preview.
    struct Tally {
        EnemyGroup* wave = nullptr;
        int idOrder = 0;
        int health = 0;  // the definition's; -1 a shield wave
        int absorb = 0;
        double calculationHealth = 0;
        double simulationHealth = 0;
        double killedUnits = 0;
        double absorbedUnits = 0;
        double killRatio = 0;
        double currentDefenders = 0;
        double simulationDefenders = 0;
        bool active = false;
    };
    // The wave to serve next, or null.
    static Tally* findTarget(std::vector<Tally>& p_tallies, const Formations& p_formations);

protected:
    void _destroy() override;
};

}  // namespace game
