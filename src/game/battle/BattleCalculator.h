// Turns the tiles of a chain into damage and shares it out over the level's
// waves in fighting order. A released chain's battle lowers the real waves and
// leaves on each the units and health its battle watch then plays off; the
// preview while a chain is drawn works on copies and only moves the health
// bars' marks, the shown damage and the boost slots' preview charge.
#pragma once

#include <vector>

#include "base/Signal.h"
#include "game/battle/BattleFormation.h"
#include "game/enemy/EnemyGroup.h"
#include "game/iBattleCalculator.h"

namespace game {

class DefinitionsSystem;
class EnemyFactory;
class GameLevel;
struct GameTurn;

class BattleCalculator : public iBattleCalculator {
public:
    using Formations = FormationList;

    // The turn shows the combo; the level takes the preview's boost charge. Either may be null.
    BattleCalculator(const DefinitionsSystem& p_definitions, GameTurn* p_turn, GameLevel* p_level);

    // The damage of every tile: its doctor's damage times the chain's length
    // multiplier times its own multiplier. The chain's formations come first.
    // With p_combo the turn shows (or hides) the length multiplier.
    void calculateDamage(Formations& p_snake, Formations& p_army, bool p_combo) override;
    // The chain's formations and then the army's, shared out; a preview
    // (not p_real) also charges the level's boost slots.
    Result calculate(const Formations& p_snake, const Formations& p_army, EnemyGroupList& p_waves,
                     iEnemyFactory& p_factory, bool p_real) override;
    // The same over one list, which it uses up. p_simulation: a preview on
    // copies of the waves; with a level the preview charges the boost slots.
    Result share(EnemyGroupList& p_waves, bool p_simulation, iEnemyFactory& p_factory, Formations& p_formations,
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

private:
    const DefinitionsSystem* m_definitions;
    GameTurn* m_turn;
    GameLevel* m_level;
};

}  // namespace game
