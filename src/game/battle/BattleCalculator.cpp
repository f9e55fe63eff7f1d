/*
 * Spends the damage of a move's formations on the enemy waves, in list order. calculateDamage
 * fills each formation's damage, and calculate then passes a joined copy to share. There each wave
 * is copied into a tally, and rounds run while a target and damage remain: a shield first swallows
 * its pawn, then the rest strikes the wave's health. A real pass writes the tallies back to the
 * waves. A simulation drops them, though it still recounts the defenders, tells the factory the
 * target's health, dispatches the signal and gives boost points.
 */
#include "game/battle/BattleCalculator.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/utils/MathUtil.h"
#include "game/GameLevel.h"
#include "game/GameTurn.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/enemy/EnemyFactory.h"

namespace game {

namespace {
// Marks a wave without health of its own, which can only swallow a pawn.
constexpr int SHIELD = -1;

// Pawn 0 stands for every pawn, so the sums and removals below can work on the whole list.
bool matches(int p_pawn, const BattleFormation& p_formation) { return p_pawn == 0 || p_formation.id_pawn == p_pawn; }

BattleCalculator::Tally tallyOf(EnemyGroup& p_wave) {
    BattleCalculator::Tally tally;
    tally.wave = &p_wave;
    const EnemyGroupDefinition& definition = p_wave.groupDefinition();
    tally.idOrder = definition.idOrder;
    tally.health = definition.health;
    tally.absorb = definition.absorb;
    tally.calculationHealth = p_wave.calculationHealth();
    tally.simulationHealth = p_wave.simulationHealth();
    tally.killedUnits = p_wave.killedUnits();
    tally.absorbedUnits = p_wave.absorbedUnits();
    tally.killRatio = p_wave.killRatio();
    tally.currentDefenders = p_wave.currentDefenders();
    tally.simulationDefenders = p_wave.simulationDefenders();
    tally.active = p_wave.active();
    return tally;
}

// The order, defined health and absorbed pawn are not written, since they come from the wave's
// definition.
void writeBack(const BattleCalculator::Tally& p_tally) {
    EnemyGroup& wave = *p_tally.wave;
    wave.setCalculationHealth(p_tally.calculationHealth);
    wave.setSimulationHealth(p_tally.simulationHealth);
    wave.setKilledUnits(p_tally.killedUnits);
    wave.setAbsorbedUnits(p_tally.absorbedUnits);
    wave.setKillRatio(p_tally.killRatio);
    wave.setCurrentDefenders(p_tally.currentDefenders);
    wave.setSimulationDefenders(p_tally.simulationDefenders);
    wave.setActive(p_tally.active);
}
}  // namespace

BattleCalculator::BattleCalculator(const DefinitionsSystem& p_definitions, GameTurn* p_turn, GameLevel* p_level)
    : m_definitions(&p_definitions), m_turn(p_turn), m_level(p_level) {}

void BattleCalculator::calculateDamage(Formations& p_snake, Formations& p_army, bool p_combo) {
    const int length = static_cast<int>(p_snake.size() + p_army.size());
    const ConfigDefinition* config = m_definitions != nullptr ? m_definitions->configDefinition() : nullptr;
    const double multiplier = config != nullptr ? config->getDamageForLength(length) : 1;
    if (p_combo && m_turn != nullptr) {
        if (multiplier > 1) {
            m_turn->showComboLbl(multiplier);
        } else {
            m_turn->hideComboLbl();
        }
    }
    // Real numbers: made whole only when dealt.
    for (Formations* list : {&p_snake, &p_army}) {
        for (BattleFormation& formation : *list) {
            formation.damage = formation.unitDamage * multiplier * formation.damageMultiplier;
        }
    }
}

BattleCalculator::Result BattleCalculator::calculate(const Formations& p_snake, const Formations& p_army,
                                                     EnemyGroupList& p_waves, iEnemyFactory& p_factory, bool p_real) {
    // share uses up attackers and damage, so it works on a copy and the caller's lists keep their
    // values. Snake formations come first and are therefore spent first.
    Formations all;
    all.reserve(p_snake.size() + p_army.size());
    all.insert(all.end(), p_snake.begin(), p_snake.end());
    all.insert(all.end(), p_army.begin(), p_army.end());
    // Only the simulation is given the level, so a move that is simulated and then played gives
    // its boost points once.
    return share(p_waves, !p_real, p_factory, all, p_real ? nullptr : m_level);
}

int BattleCalculator::getCountByID(int p_pawn, const Formations& p_formations) {
    int count = 0;
    for (const BattleFormation& formation : p_formations) {
        if (matches(p_pawn, formation)) count += formation.attackers;
    }
    return count;
}

double BattleCalculator::getDamageByID(int p_pawn, const Formations& p_formations) {
    double damage = 0;
    for (const BattleFormation& formation : p_formations) {
        if (matches(p_pawn, formation)) damage += formation.damage;
    }
    return damage;
}

// Takes attackers in list order until the count is met: 5 from formations of 3 and 4 leaves 0 and
// 2. Emptied formations stay in the list, and asking for more than there is stops at zero.
void BattleCalculator::removeCountByID(int p_pawn, Formations& p_formations, int p_count) {
    for (BattleFormation& formation : p_formations) {
        if (p_count <= 0) return;
        if (!matches(p_pawn, formation)) continue;
        const int taken = std::min(p_count, formation.attackers);
        formation.attackers -= taken;
        p_count -= taken;
    }
}

void BattleCalculator::removeDamageByID(int p_pawn, Formations& p_formations, double p_amount) {
    for (BattleFormation& formation : p_formations) {
        if (p_amount <= 0) return;
        if (!matches(p_pawn, formation)) continue;
        const double taken = std::min(p_amount, formation.damage);
        formation.damage -= taken;
        p_amount -= taken;
    }
}

// The first wave in list order that can still take something. A shield qualifies only while
// attackers of its pawn remain; otherwise the search passes on to the waves behind it. The pointer
// leads into the vector, which must not grow while it is in use.
BattleCalculator::Tally* BattleCalculator::findTarget(std::vector<Tally>& p_tallies, const Formations& p_formations) {
    for (Tally& tally : p_tallies) {
        if (tally.calculationHealth > 0) return &tally;
        if (tally.calculationHealth == SHIELD && tally.absorb != 0 && getCountByID(tally.absorb, p_formations) > 0) {
            return &tally;
        }
    }
    return nullptr;
}

BattleCalculator::Result BattleCalculator::share(EnemyGroupList& p_waves, bool p_simulation, iEnemyFactory& p_factory,
                                                 Formations& p_formations, GameLevel* p_level) {
    std::vector<Tally> tallies;
    tallies.reserve(p_waves.size());
    auto* factory = dynamic_cast<EnemyFactory*>(&p_factory);
    for (const auto& entry : p_waves) {
        EnemyGroup* wave = EnemyGroup::of(entry);
        if (wave == nullptr) continue;
        // The defenders are counted before the tally is taken, so that the tally holds the new
        // numbers.
        if (p_simulation) wave->calculateDefenders();
        Tally tally = tallyOf(*wave);
        // Damage shown of an earlier move stays owed.
        tally.killedUnits = 0;
        tally.absorbedUnits = 0;
        tally.simulationDefenders = 0;
        tally.active = false;
        tallies.push_back(tally);
    }

    int total = 0;
    Tally* target = findTarget(tallies, p_formations);
    while (target != nullptr && getDamageByID(0, p_formations) > 0 &&
           (target->calculationHealth > 0 || target->absorb != 0)) {
        // The state before the round, compared at its end to notice that nothing changed.
        const Tally before = *target;
        const double damageBefore = getDamageByID(0, p_formations);
        if (target->absorb != 0) {
            // The shield swallows that pawn whole: its damage deals nothing.
            const int swallowed = getCountByID(target->absorb, p_formations);
            removeDamageByID(target->absorb, p_formations, getDamageByID(target->absorb, p_formations));
            removeCountByID(target->absorb, p_formations, swallowed);
            target->absorbedUnits += swallowed;
        }
        if (target->health != SHIELD) {
            // Summed again after the shield, so swallowed damage is not dealt, and nothing happens
            // here if the shield took it all.
            double dealt = getDamageByID(0, p_formations);
            if (dealt != 0) {
                dealt = core::MathUtil::ceil(dealt);
                const double full = dealt;
                double share = 1;
                // More damage than health kills the wave and uses only a part of the attackers.
                // With 12.4 damage, 6 attackers and 10 health, 13 is cut to 10, the share is
                // 10/13, and 4.6 attackers round up to 5. One attacker and 2.4 damage go on to the
                // next wave.
                if (dealt > target->calculationHealth) {
                    dealt = core::MathUtil::ceil(target->calculationHealth);
                    share = dealt / full;
                }
                const int attackers = core::MathUtil::ceil(getCountByID(0, p_formations) * share);
                // Must come before the health is lowered, since it takes the part of the remaining
                // health that is hit: 4 damage on 10 health removes 2 of 5 defenders.
                const double defendersHit = target->currentDefenders * (dealt / target->calculationHealth);
                target->simulationHealth += dealt;
                target->calculationHealth -= dealt;
                total += base::truncate(dealt);
                removeCountByID(0, p_formations, attackers);
                // Rounding up can make this more than the formations hold; the removal then stops
                // at zero.
                removeDamageByID(0, p_formations, dealt);
                target->simulationDefenders += defendersHit;
                target->currentDefenders -= defendersHit;
                target->killedUnits += attackers;
                if (!p_simulation) {
                    core::Debug::debug("group:" + base::numberToText(target->idOrder) +
                                       ", attackers:" + base::numberToText(attackers) +
                                       ", defenders:" + base::numberToText(target->simulationDefenders) +
                                       ", damage:" + base::numberToText(dealt) +
                                       ", hp:" + base::numberToText(target->calculationHealth));
                }
                // Damage per unit spent, such as 10 damage by 5 units giving 2; the test avoids a
                // division by zero.
                if (target->killedUnits != 0) target->killRatio = target->simulationHealth / target->killedUnits;
            }
        }
        target->active = true;
        // Written before the signal, so a listener that reads this wave finds the new numbers.
        if (!p_simulation) writeBack(*target);
        if (target->health != SHIELD && factory != nullptr)
            factory->setTargetHealth(target->idOrder, target->calculationHealth);
        // Dispatched after every round with the running total, not with the damage of that round.
        // A listener may destroy the calculator, hence the test that follows.
        signalOnShowDamage.dispatch(total);
        if (m_destroyed) break;
        Tally* next = findTarget(tallies, p_formations);
        // A wave that takes nothing more would be served for ever.
        if (next == target && getDamageByID(0, p_formations) == damageBefore &&
            target->calculationHealth == before.calculationHealth) {
            break;
        }
        target = next;
    }

    if (!p_simulation) {
        // Waves that were not reached are written too, which clears their killed and absorbed
        // units and their active mark from an earlier move.
        for (const Tally& tally : tallies) writeBack(tally);
    }
    if (p_level != nullptr) {
        // One point for each formation, however many attackers it has left, because spent
        // formations are still in the list.
        for (const BattleFormation& formation : p_formations) p_level->addPointToBoost(formation.id_color);
    }
    // The second value is the number of attackers left after the last wave served.
    return {total, getCountByID(0, p_formations)};
}

}  // namespace game
