#include "game/GameBattle.h"

#include <cmath>
#include <string>

#include "core/Console.h"
#include "core/Debug.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "core/server/stats/StatsStateData.h"
#include "core/utils/MathUtil.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GameTutorial.h"
#include "game/GraphicContainers.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/enemy/EnemyGroupDefinition.h"
#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/grid/GridTileEmitter.h"
#include "game/iFlyingResources.h"
#include "game/iTutorial.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"

namespace game {

namespace {

constexpr const char* SOUND_ATTACK = "sfx_unit_pt_attack_01";
constexpr const char* SOUND_SHIELD = "sfx_enemy_shield_hit_01";

std::string resultLine(const char* p_text, int p_value) { return std::string(p_text) + std::to_string(p_value); }

}  // namespace

void GameBattle::start(const FormationList& p_snake, const FormationList& p_army, const FormationList& p_rewards,
                       bool p_turn) {
    Game& game = *m_game;
    core::Debug::debug("GAME locked = true");
    game.m_locked = true;
    m_timeToGenerateEnemy = 0;
    if (game.m_tutorial->on() && game.m_context.tutorial->inGameDialog() != 0) {
        game.m_context.tutorial->closeInGameDialog();
        if (game.m_context.tutorial->inGameDialog() != 2) game.m_tutorial->onCloseDialog();
    }

    game.m_gameTurn.affectedMud = false;
    game.m_gameTurn.doEnemyOrders = false;
    if (p_turn) {
        game.m_level->setCurrent_moves(game.m_level->current_moves() - 1);
        game.m_gameTurn.doEnemyOrders = true;
        ++game.m_gameTurn.turn;
    } else {
        game.m_gameTurn.affectedMud = true;
    }
    if (game.m_counters != nullptr) game.m_counters->setMovesLeft(game.m_level->current_moves());

    game.m_playerInput->hideTrail();
    if (game.m_context.containers != nullptr) game.m_context.containers->showBlack();
    game.m_enemyFactory->onStartBattle();

    // Goals and boost charge.
    if (!p_snake.empty()) {
        game.m_level->collectLengthCondition(p_snake.front().id_color, static_cast<int>(p_snake.size()));
    }
    FormationList snake = p_snake;
    FormationList attack;
    for (const BattleFormation& formation : p_snake) {
        if (formation.id_boost != 0) game.m_level->collectBoostCondition(formation.id_boost, formation.id_color);
        game.m_level->collectCondition(formation.id_color, 1);
        game.m_level->chargeBoost(formation.id_color, 1);
    }
    const PawnDefinitions* army =
        game.m_context.definitions != nullptr ? game.m_context.definitions->armyDefinitions() : nullptr;
    for (const BattleFormation& formation : p_army) {
        if (formation.id_boost != 0) game.m_level->collectBoostCondition(formation.id_boost, formation.id_color);
        game.m_level->collectCondition(formation.id_color, 1);
        game.m_level->chargeBoost(formation.id_color, 1);
        const auto pawn = army != nullptr ? army->getDefinition(formation.id_color) : nullptr;
        if (!pawn || (pawn->type != "reward" && pawn->type != "box")) attack.push_back(formation);
    }
    for (const BattleFormation& formation : p_rewards) game.m_level->collectCondition(formation.id_color, 1);

    const ConfigDefinition* config =
        game.m_context.definitions != nullptr ? game.m_context.definitions->configDefinition() : nullptr;
    const double multiplier =
        config != nullptr ? config->getDamageForLength(static_cast<int>(snake.size() + attack.size())) : 1;
    if (game.m_counters != nullptr) game.m_counters->incBonusMove(multiplier);

    game.m_battleCalculator->calculateDamage(snake, attack, false);
    const iBattleCalculator::Result battle =
        game.m_battleCalculator->calculate(snake, attack, game.m_enemyGroups, *game.m_enemyFactory, true);
    game.m_playerActors->setCalculationAttackers(battle.attackers);
    game.m_gameTurn.enemyKilled = false;
    game.m_gameTurn.lastDamage = battle.damage;
    game.m_gameTurn.damageMultiplier = multiplier;

    for (const auto& group : game.m_enemyGroups) {
        if (!group || !group->active()) continue;
        if (group->calculationHealth() <= 0) game.m_level->completeKillCondition(group->definition().id_def(), 0);
        if (game.m_counters != nullptr) {
            game.m_counters->setActualEnemyId(group->definition().id_def());
            game.m_counters->setActualEnemyHp(static_cast<int>(group->calculationHealth()));
        }
    }

    game.m_damages.push_back(battle.damage);
    double sum = 0;
    for (int damage : game.m_damages) sum += damage;
    core::Console::damage("AD: " + std::to_string(core::MathUtil::ceil(sum / game.m_damages.size())) +
                          " | LD: " + std::to_string(battle.damage));

    game.signalOnStartBattle.dispatch();
    if (!game.m_started) return;

    core::SoundsSystem::isPlayingAttackSound = true;
    if (game.m_context.sounds != nullptr) game.m_context.sounds->playFx(SOUND_ATTACK);
    game.m_actuators->addActuator(ATTACK_SOUND_S)->onComplete(&game, &Game::onAttackSoundOver);

    if (core::Switches::isGRAPHIC_ON) {
        game.m_playerInput->armyEmitter().unitFlush();
    } else {
        game.m_playerInput->armyEmitter().unitFlushAll();
    }
    if (!game.m_started) return;
    game.m_level->resetBoosts();
    game.m_tutorial->resetBoostDialog();
    if (game.m_tutorial->on()) game.m_context.tutorial->stopTutorialStep();
}

// --- The watch, the kills and their rewards -----------------------------------

void GameBattle::watch(int p_milliseconds) {
    Game& game = *m_game;
    iPlayerActors& units = *game.m_playerActors;
    bool anyActive = false;
    for (const auto& group : game.m_enemyGroups) anyActive = anyActive || (group && group->active());
    const bool emitting = game.m_playerInput->armyEmitter().emitting();

    if (!anyActive && units.aliveCount() > 0 && units.calculationAttackers() != 0) units.removeAll();
    if (!anyActive && !emitting) {
        game.endSimulation();
        return;
    }
    if (units.targetEnemyGroup() != nullptr && !units.targetEnemyGroup()->active()) units.setTargetEnemyGroup(nullptr);
    if (units.aliveCount() > 0) {
        if (units.targetEnemyGroup() == nullptr) {
            for (const auto& group : game.m_enemyGroups) {
                if (group && group->active()) {
                    units.setTargetEnemyGroup(group.get());
                    break;
                }
            }
            units.clearFirstActor();
        }
        if (iEnemyGroup* target = units.targetEnemyGroup()) {
            if (target->getNeedGenerate()) {
                units.removeAll();
                if (m_timeToGenerateEnemy <= 0) m_timeToGenerateEnemy = FORCE_WAVE_MS;
            }
            if (m_timeToGenerateEnemy > 0) {
                m_timeToGenerateEnemy -= p_milliseconds;
                if (m_timeToGenerateEnemy <= 0) game.m_enemyFactory->generateNextGroup(p_milliseconds, true);
            }
            if (!target->getNeedGenerate()) {
                const int absorb = target->definition().absorb;
                const int order = target->definition().idOrder;
                int removed = 0;
                if (target->absorbedUnits() > 0) {
                    const int shielded = units.kill(static_cast<int>(target->absorbedUnits()), absorb, true);
                    if (shielded > 0 && game.m_context.sounds != nullptr) {
                        game.m_context.sounds->playFx(SOUND_SHIELD, 1, 0, 0, false);
                    }
                    target->setAbsorbedUnits(target->absorbedUnits() - shielded);
                    removed += shielded;
                }
                const int hits = units.kill(core::MathUtil::ceil(target->killedUnits()), absorb, false);
                if (hits > 0) {
                    target->setKilledUnits(target->killedUnits() - hits);
                    target->hit(hits * target->killRatio());
                    game.signalOnEnemyHit.dispatch();
                    if (!game.m_started) return;
                    removed += hits;
                }
                if (removed > 0 && target->currentMaxHealth() > 0) {
                    game.m_enemyFactory->setCurrentHP(
                        order, (target->calculationHealth() + target->simulationHealth()) / target->currentMaxHealth());
                }
                if (target->killedUnits() <= 0 && target->absorbedUnits() <= 0) {
                    target->setActive(false);
                    target->setSimulationHealth(0);
                    game.m_enemyFactory->setCurrentHPInt(order, target->calculationHealth());
                    if (target->calculationHealth() == 0) {
                        core::Debug::debug(resultLine("enemy killed: ", order));
                        killEnemy(*target);
                        if (!game.m_started) return;
                    }
                }
            }
        }
    }
    if (units.aliveCount() == 0 && !game.m_playerInput->armyEmitter().emitting()) {
        for (const auto& group : game.m_enemyGroups) {
            if (!group || !group->active()) continue;
            group->setActive(false);
            if (group->calculationHealth() == 0) {
                core::Debug::debug("enemy killed: " + std::to_string(group->definition().idOrder) +
                                   " (minula sa army)");
                killEnemy(*group);
                if (!game.m_started) return;
            }
        }
    }
}

void GameBattle::killEnemy(iEnemyGroup& p_group) {
    Game& game = *m_game;
    game.signalOnEnemyKilled.dispatch();
    if (!game.m_started) return;
    game.m_gameTurn.enemyKilled = true;
    p_group.setKilled(true);
    p_group.destroyShield();
    p_group.killActors();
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
        game.m_context.progress->resources().collectResource(id, reward.cnt);
        rewards.emplace_back(id, reward.cnt);
    }
    flyRewards(rewards, x, y);
}

void GameBattle::flyRewards(const std::vector<std::pair<int, int>>& p_rewards, double p_x, double p_y) {
    const LevelContext& context = m_game->m_context;
    if (context.flyingResources == nullptr || context.containers == nullptr) return;
    double delay = 0;
    for (const auto& [id, count] : p_rewards) {
        context.flyingResources->flyTweenResource(id, count, context.containers->containerGameGUI, p_x, p_y, delay);
        delay += REWARD_GAP_S;
    }
}

void GameBattle::onObstacleDestroyedStart(const GridTilePtr& p_tile) {
    Game& game = *m_game;
    if (!game.m_started || !p_tile || p_tile->obstacle() == nullptr) return;
    PendingFlight& flight = m_resourceTweens[{p_tile->r(), p_tile->c()}];
    flight.x = p_tile->icon_x();
    flight.y = p_tile->icon_y();
    for (const LevelRewardDefinition& reward : p_tile->obstacle()->obstacleDefinition().rewards) {
        if (!reward.rewardDefinition) continue;
        const int id = reward.rewardDefinition->id_def();
        game.m_context.progress->resources().collectResource(id, reward.cnt);
        flight.rewards.emplace_back(id, reward.cnt);
    }
    GridOperations(game.m_playerInput->grid()).removeObstacle(*p_tile, false, false);
}

void GameBattle::onObstacleDestroyedEnd(const GridTilePtr& p_tile) {
    Game& game = *m_game;
    if (!game.m_started || !p_tile) return;
    p_tile->showIdleAnimation();
    const auto found = m_resourceTweens.find({p_tile->r(), p_tile->c()});
    if (found == m_resourceTweens.end()) return;
    const PendingFlight flight = found->second;
    m_resourceTweens.erase(found);
    flyRewards(flight.rewards, flight.x, flight.y);
}

}  // namespace game
