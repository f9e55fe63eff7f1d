/*
 * Decides a move's outcome at once and then lets the units on screen catch up with it. `start`
 * books goals, boost charge and each wave's calculated health before a unit is released; `watch`,
 * called every tick, then trades units against the hits each wave still has to take. The waves'
 * active flags link the two: the battle is over once no wave is active and the emitter has
 * finished. Listeners of the level's signals can stop the level, so `m_host.running()` is asked
 * again after they are dispatched. Rewards are credited before they fly, so the flight is only for
 * show.
 */
#include "game/GameBattle.h"

#include <cmath>
#include <string>

#include "core/Console.h"
#include "core/Debug.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "core/server/stats/StatsStateData.h"
#include "core/tweens/Actuators.h"
#include "core/utils/MathUtil.h"
#include "game/GameLevel.h"
#include "game/GameTurn.h"
#include "game/GameTutorial.h"
#include "game/GraphicContainers.h"
#include "game/LevelTutorialSteps.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/enemy/EnemyGroupDefinition.h"
#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/grid/GridTileEmitter.h"
#include "game/iFlyingResources.h"
#include "game/iPlayedLevel.h"
#include "game/iTutorial.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"

namespace game {

namespace {

constexpr const char* SOUND_ATTACK = "sfx_unit_pt_attack_01";
constexpr const char* SOUND_SHIELD = "sfx_enemy_shield_hit_01";

std::string resultLine(const char* p_text, int p_value) { return std::string(p_text) + std::to_string(p_value); }

}  // namespace

// The order matters: goals, damage and turn data are settled before `started` goes out, and the
// units are flushed only after it. A listener of `started` therefore reads final numbers while
// this move's units are still waiting.
void GameBattle::start(const FormationList& p_snake, const FormationList& p_army, const FormationList& p_rewards,
                       bool p_turn) {
    core::Debug::debug("GAME locked = true");
    m_host.setLocked(true);
    // A countdown left over from an earlier battle must not force a wave into this one.
    m_timeToGenerateEnemy = 0;
    if (m_parts.tutorial.on() && m_parts.context.tutorial->inGameDialog() != 0) {
        m_parts.context.tutorial->closeInGameDialog();
        if (m_parts.context.tutorial->inGameDialog() != LevelTutorialSteps::INGAME_DIALOG_2)
            m_parts.tutorial.onCloseDialog();
    }

    m_parts.turn.affectedMud = false;
    m_parts.turn.doEnemyOrders = false;
    // With `p_turn` the battle costs one move, advances the turn number and asks for enemy orders.
    // Without it, moves and turn number stay as they are and only `affectedMud` is set.
    if (p_turn) {
        m_parts.level.setCurrent_moves(m_parts.level.current_moves() - 1);
        m_parts.turn.doEnemyOrders = true;
        ++m_parts.turn.turn;
    } else {
        m_parts.turn.affectedMud = true;
    }
    if (m_parts.counters != nullptr) m_parts.counters->setMovesLeft(m_parts.level.current_moves());

    m_parts.input.hideTrail();
    if (m_parts.context.containers != nullptr) m_parts.context.containers->showBlack();
    m_parts.enemies.onStartBattle();

    // Goals and boost charge.
    if (!p_snake.empty()) {
        // The chain counts once here, under the colour of its first unit and with its full length;
        // the loops below count the units one by one.
        m_parts.level.collectLengthCondition(p_snake.front().id_color, static_cast<int>(p_snake.size()));
    }
    // The calculator works on local lists, so the caller's formations stay as passed and `attack`
    // can leave out units that do not fight.
    FormationList snake = p_snake;
    FormationList attack;
    for (const BattleFormation& formation : p_snake) {
        if (formation.id_boost != 0) m_parts.level.collectBoostCondition(formation.id_boost, formation.id_color);
        m_parts.level.collectCondition(formation.id_color, 1);
        m_parts.level.chargeBoost(formation.id_color, 1);
    }
    const PawnDefinitions* army =
        m_parts.context.definitions != nullptr ? m_parts.context.definitions->armyDefinitions() : nullptr;
    for (const BattleFormation& formation : p_army) {
        if (formation.id_boost != 0) m_parts.level.collectBoostCondition(formation.id_boost, formation.id_color);
        m_parts.level.collectCondition(formation.id_color, 1);
        m_parts.level.chargeBoost(formation.id_color, 1);
        const auto pawn = army != nullptr ? army->getDefinition(formation.id_color) : nullptr;
        // Reward and box pawns have counted for goals and charge above but stay out of the attack.
        // A pawn whose definition is not found is taken as a fighter.
        if (!pawn || (pawn->type != "reward" && pawn->type != "box")) attack.push_back(formation);
    }
    // These count for collect goals only: they charge no boost and add nothing to the attack
    // length.
    for (const BattleFormation& formation : p_rewards) m_parts.level.collectCondition(formation.id_color, 1);

    const ConfigDefinition* config =
        m_parts.context.definitions != nullptr ? m_parts.context.definitions->configDefinition() : nullptr;
    // The length is the chain plus the fighters: 5 chained units and 3 army units, one of them a
    // box, give 5 + 2 = 7. Without a config the multiplier is 1.
    const double multiplier =
        config != nullptr ? config->getDamageForLength(static_cast<int>(snake.size() + attack.size())) : 1;
    if (m_parts.counters != nullptr) m_parts.counters->incBonusMove(multiplier);

    m_parts.calculator.calculateDamage(snake, attack, false);
    const iBattleCalculator::Result battle =
        m_parts.calculator.calculate(snake, attack, m_parts.enemyGroups, m_parts.enemies, true);
    // `watch` reads this number later: units left without an active wave are removed only if it is
    // not zero.
    m_parts.units.setCalculationAttackers(battle.attackers);
    m_parts.turn.enemyKilled = false;
    m_parts.turn.lastDamage = battle.damage;
    m_parts.turn.damageMultiplier = multiplier;

    // Kill goals count from the calculated health, before any unit has hit; `killEnemy` follows
    // later and does not count them again. Each pass overwrites the counters' enemy, so they end
    // up with the last active wave of the list.
    for (const auto& group : m_parts.enemyGroups) {
        if (!group || !group->active()) continue;
        if (group->calculationHealth() <= 0) m_parts.level.completeKillCondition(group->definition().id_def(), 0);
        if (m_parts.counters != nullptr) {
            m_parts.counters->setActualEnemyId(group->definition().id_def());
            m_parts.counters->setActualEnemyHp(static_cast<int>(group->calculationHealth()));
        }
    }

    m_damages.push_back(battle.damage);
    // The new damage is already in the list, so the division below never meets a size of 0. A
    // double sum keeps the fraction: 10 and 15 average 12.5, not 12.
    double sum = 0;
    for (int damage : m_damages) sum += damage;
    core::Console::damage("AD: " + std::to_string(core::MathUtil::ceil(sum / m_damages.size())) +
                          " | LD: " + std::to_string(battle.damage));

    m_signals.started.dispatch();
    if (!m_host.running()) return;

    // Set only after the running check, so a level stopped by `started` does not leave the flag
    // on. The reset hangs on the level's own clock and so waits out a pause.
    core::SoundsSystem::isPlayingAttackSound = true;
    if (m_parts.context.sounds != nullptr) m_parts.context.sounds->playFx(SOUND_ATTACK);
    m_parts.delays.addActuator(ATTACK_SOUND_S)->onComplete(this, &GameBattle::onAttackSoundOver);

    if (core::Switches::isGRAPHIC_ON) {
        m_parts.input.armyEmitter().unitFlush();
    } else {
        m_parts.input.armyEmitter().unitFlushAll();
    }
    // If the flush has stopped the level, its boosts and tutorial are left untouched.
    if (!m_host.running()) return;
    m_parts.level.resetBoosts();
    m_parts.tutorial.resetBoostDialog();
    if (m_parts.tutorial.on()) m_parts.context.tutorial->stopTutorialStep();
}

void GameBattle::onAttackSoundOver() { core::SoundsSystem::isPlayingAttackSound = false; }

// --- The watch, the kills and their rewards -----------------------------------

void GameBattle::watch(int p_milliseconds) {
    iPlayerActors& units = m_parts.units;
    bool anyActive = false;
    for (const auto& group : m_parts.enemyGroups) anyActive = anyActive || (group && group->active());
    const bool emitting = m_parts.input.armyEmitter().emitting();

    if (!anyActive && units.aliveCount() > 0 && units.calculationAttackers() != 0) units.removeAll();
    // Nothing here remembers that the signal went out, so another tick in the same state would
    // send it again; the receiver has to end the watching.
    if (!anyActive && !emitting) {
        signalOnOver.dispatch();
        return;
    }
    if (units.targetEnemyGroup() != nullptr && !units.targetEnemyGroup()->active()) units.setTargetEnemyGroup(nullptr);
    if (units.aliveCount() > 0) {
        // The first active wave in list order becomes the target and stays so until it turns
        // inactive, so waves are fought one after another.
        if (units.targetEnemyGroup() == nullptr) {
            for (const auto& group : m_parts.enemyGroups) {
                if (group && group->active()) {
                    units.setTargetEnemyGroup(group.get());
                    break;
                }
            }
            units.clearFirstActor();
        }
        if (iEnemyGroup* target = units.targetEnemyGroup()) {
            // The target wave is still to be generated, so the units that met it are taken away
            // and the countdown starts, unless it is already running.
            if (target->getNeedGenerate()) {
                units.removeAll();
                if (m_timeToGenerateEnemy <= 0) m_timeToGenerateEnemy = FORCE_WAVE_MS;
            }
            // The tick that starts the countdown already shortens it: with 16 ms per tick, 1000
            // becomes 984 at once.
            if (m_timeToGenerateEnemy > 0) {
                m_timeToGenerateEnemy -= p_milliseconds;
                if (m_timeToGenerateEnemy <= 0) m_parts.enemies.generateNextGroup(p_milliseconds, true);
            }
            // Asked again because the forced generation just above may have changed the answer
            // within this tick.
            if (!target->getNeedGenerate()) {
                const int absorb = target->definition().absorb;
                const int order = target->definition().idOrder;
                int removed = 0;
                // Absorbed units are used up before the ones that hurt. `kill` returns how many
                // units it really took, and only that number is subtracted; the rest waits for
                // later ticks.
                if (target->absorbedUnits() > 0) {
                    const int shielded = units.kill(static_cast<int>(target->absorbedUnits()), absorb, true);
                    if (shielded > 0 && m_parts.context.sounds != nullptr) {
                        m_parts.context.sounds->playFx(SOUND_SHIELD, 1, 0, 0, false);
                    }
                    target->setAbsorbedUnits(target->absorbedUnits() - shielded);
                    removed += shielded;
                }
                // Rounding up lets a fraction cost a whole unit: 2.4 asks for 3, and 3 hits leave
                // -0.6, which the check below accepts as finished.
                const int hits = units.kill(core::MathUtil::ceil(target->killedUnits()), absorb, false);
                if (hits > 0) {
                    target->setKilledUnits(target->killedUnits() - hits);
                    target->hit(hits * target->killRatio());
                    m_signals.enemyHit.dispatch();
                    if (!m_host.running()) return;
                    removed += hits;
                }
                // The bar shows the final health plus what is still to be played out: 40
                // calculated and 20 simulated of 100 give 0.6. The check on the maximum prevents a
                // division by zero.
                if (removed > 0 && target->currentMaxHealth() > 0) {
                    m_parts.enemies.setCurrentHP(
                        order, (target->calculationHealth() + target->simulationHealth()) / target->currentMaxHealth());
                }
                // The wave has taken everything meant for it. It turns inactive whether it died or
                // survived, since an active wave would keep the battle open; dropping the
                // simulated part leaves exactly the calculated health.
                if (target->killedUnits() <= 0 && target->absorbedUnits() <= 0) {
                    target->setActive(false);
                    target->setSimulationHealth(0);
                    m_parts.enemies.setCurrentHPInt(order, target->calculationHealth());
                    if (target->calculationHealth() == 0) {
                        core::Debug::debug(resultLine("enemy killed: ", order));
                        killEnemy(*target);
                        if (!m_host.running()) return;
                    }
                }
            }
        }
    }
    // No unit is left and none will come, so waves still active could never use up their remaining
    // hits. They are closed here by calculated health alone, which keeps the battle from hanging.
    if (units.aliveCount() == 0 && !m_parts.input.armyEmitter().emitting()) {
        for (const auto& group : m_parts.enemyGroups) {
            if (!group || !group->active()) continue;
            group->setActive(false);
            if (group->calculationHealth() == 0) {
                core::Debug::debug("enemy killed: " + std::to_string(group->definition().idOrder) +
                                   " (minula sa army)");
                killEnemy(*group);
                if (!m_host.running()) return;
            }
        }
    }
}

void GameBattle::killEnemy(iEnemyGroup& p_group) {
    // Listeners hear of the kill first; if they stop the level, the wave is not marked killed and
    // its rewards are not credited.
    m_signals.enemyKilled.dispatch();
    if (!m_host.running()) return;
    m_parts.turn.enemyKilled = true;
    p_group.setKilled(true);
    p_group.destroyShield();
    p_group.killActors();
    // The flight starts at the first enemy's position cut to whole numbers, 12.7 becoming 12, or
    // at 0, 0 if the wave gives none.
    double x = 0;
    double y = 0;
    if (auto body = p_group.firstEnemyPosition()) {
        x = std::trunc(body->x);
        y = std::trunc(body->y);
    }
    std::vector<std::pair<int, int>> rewards;
    for (const LevelRewardDefinition& reward : p_group.definition().rewards) {
        if (!reward.rewardDefinition) continue;
        const int id = reward.rewardDefinition->id_def();
        // Credited now, so the player has the reward even when nothing can be flown.
        m_parts.context.progress->resources().collectResource(id, reward.cnt);
        rewards.emplace_back(id, reward.cnt);
    }
    flyRewards(rewards, x, y);
}

void GameBattle::flyRewards(const std::vector<std::pair<int, int>>& p_rewards, double p_x, double p_y) {
    const LevelContext& context = m_parts.context;
    // Without a flight layer or containers the show is skipped; the amounts have already been
    // credited by the callers.
    if (context.flyingResources == nullptr || context.containers == nullptr) return;
    // The delay starts anew with each call: three rewards leave at 0, 0.5 and 1 second, and
    // another source does not wait for them.
    double delay = 0;
    for (const auto& [id, count] : p_rewards) {
        context.flyingResources->flyTweenResource(id, count, context.containers->containerGameGUI, p_x, p_y, delay);
        delay += REWARD_GAP_S;
    }
}

void GameBattle::onObstacleDestroyedStart(const GridTilePtr& p_tile) {
    if (!m_host.running() || !p_tile || p_tile->obstacle() == nullptr) return;
    // Creates the cell's entry even if the obstacle has no rewards; the end handler then erases it
    // and flies nothing.
    PendingFlight& flight = m_resourceTweens[{p_tile->r(), p_tile->c()}];
    flight.x = p_tile->icon_x();
    flight.y = p_tile->icon_y();
    for (const LevelRewardDefinition& reward : p_tile->obstacle()->obstacleDefinition().rewards) {
        if (!reward.rewardDefinition) continue;
        const int id = reward.rewardDefinition->id_def();
        m_parts.context.progress->resources().collectResource(id, reward.cnt);
        flight.rewards.emplace_back(id, reward.cnt);
    }
    // Comes last because the position and rewards above are read from the tile and its obstacle.
    GridOperations(m_parts.input.grid()).removeObstacle(*p_tile, false, false);
}

void GameBattle::onObstacleDestroyedEnd(const GridTilePtr& p_tile) {
    if (!m_host.running() || !p_tile) return;
    p_tile->showIdleAnimation();
    const auto found = m_resourceTweens.find({p_tile->r(), p_tile->c()});
    if (found == m_resourceTweens.end()) return;
    // Copied before the erase, which would leave a reference dangling.
    const PendingFlight flight = found->second;
    m_resourceTweens.erase(found);
    flyRewards(flight.rewards, flight.x, flight.y);
}

}  // namespace game
