/*
 * Runs one attempt at a level as a chain of signals between the parts it builds. An input starts
 * the enemies and a battle, the battle's end refills the board, and after a short wait the grid
 * orders and enemy orders run. A second refill then either closes the cycle and opens the board or
 * leads to the end of the attempt. A win is booked when a battle ends, but the attempt finishes
 * later, after the refills and the move rewards. Handlers may destroy the level while a signal is
 * being sent, so `m_started` is tested again after most dispatches.
 */
#include "game/Game.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "core/Console.h"
#include "core/Debug.h"
#include "core/ErrorScreen.h"
#include "core/SoundsSystem.h"
#include "core/render/iScreen.h"
#include "core/server/stats/StatsStateData.h"
#include "core/server/stats/iStatsSystem.h"
#include "game/GameBattle.h"
#include "game/GameLevel.h"
#include "game/GamePowerUps.h"
#include "game/GameTutorial.h"
#include "game/GraphicContainers.h"
#include "game/LevelTeamStats.h"
#include "game/LevelTutorialSteps.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/enemy/EnemyGroupDefinition.h"
#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/grid/GridTileEmitter.h"
#include "game/grid/effects/GridConnectLines.h"
#include "game/iDevelopScreen.h"
#include "game/iTutorial.h"
#include "game/progress/Progress.h"
#include "game/states/StateGoalCompleted.h"
#include "game/states/StateMoveRewards.h"

namespace game {

namespace {

constexpr const char* MUSIC_LEVEL = "mus_level_01";
constexpr const char* MUSIC_BUY_MOVES = "mus_level_fail_buy_moves_01";
// The first level whose first cycle ends on the goals table.
constexpr int GOALS_TABLE_FROM_LEVEL = 3;

}  // namespace

// Both are defined here, where the parts the header only forward-declares are complete types for
// their owning members.
Game::Game() = default;
Game::~Game() = default;

// The setup must bring `parts` and a level in its context, as both are used unchecked. The screen,
// the containers, the counters, the scene and the develop screen may be null. The build order
// matters: each part is handed references to parts made before it.
void Game::initialize(const Setup& p_setup) {
    m_scene = p_setup.scene;
    m_context = p_setup.context;
    m_level = m_context.level;
    m_stats = p_setup.stats;
    m_counters = p_setup.counters;
    // The context carries a pointer to this object's own turn data, so it is set before the
    // context is handed to the first part.
    m_context.gameTurn = &m_gameTurn;
    const core::iScreen* screen = m_context.screen;
    const int gameOffsetY = screen != nullptr ? screen->gameOffsetY() : 0;
    const int appHeight = screen != nullptr ? screen->appHeight() : 566;
    m_context.spawnX = 160;
    m_context.spawnY = (appHeight - 7.0 * Grid::tileSize) / 2 + gameOffsetY;
    // Stays false while the first parts are built, so a report they make too early is dropped by
    // the handlers that test it.
    m_started = false;
    m_paused = false;

    m_actuators = base::makeOwned<core::Actuators>();
    m_unitClips = base::makeOwned<GridEffectClip>();
    m_context.effectClips = m_unitClips;
    // The board stays shut from here until `closeCycle` ends the first cycle.
    m_locked = true;

    m_level->signalOnGoalCompleted.add(this, &Game::onGoalCompletedLevel);
    m_level->signalOnGoalChanged.add(this, &Game::onGoalChanged);

    iLevelParts& parts = *p_setup.parts;
    m_simulation = parts.createSimulation(m_context);
    if (m_counters != nullptr) m_counters->setMovesTotal(m_level->moves());

    if (GraphicContainers* layers = m_context.containers) {
        if (screen != nullptr) layers->initialize(*screen);
        // The board layer moves up by the game offset. The mouse handlers add the same offset to
        // y, so that a press lands on the tile drawn under it.
        if (layers->container != nullptr) layers->container->setPosition(0, -gameOffsetY);
        if (m_scene != nullptr && layers->backgroundContainer != nullptr) {
            m_scene->add(layers->backgroundContainer);
            m_scene->add(layers->container);
        }
    }
    m_simulation->setScale(1);
    m_simulation->setOffset(0, -gameOffsetY);

    m_playerActors = parts.createPlayerActors(m_context);

    // The factory gets the simulation but not the player's input, which does not exist yet.
    m_enemyFactory = parts.createEnemyFactory(m_context, m_enemyGroups, *m_simulation);
    m_enemyFactory->signalOnEnemyOrdersFinished.add(this, &Game::onEnemyOrdersFinished);
    m_enemyFactory->signalOnActionsFinished.add(this, &Game::onActionsFinished);
    m_enemyFactory->signalOnChangeGroup.add(this, &Game::onChangeGroup);
    m_enemyFactory->signalOnBackgroundMove.add(this, &Game::onBackgroundMove);
    m_enemyFactory->signalOnRegenerateOrTransform.add(this, &Game::onRegenerateOrTransform);

    m_playerInput = parts.createPlayerInput(m_context, *m_playerActors, *m_simulation, m_enemyGroups, *m_enemyFactory);
    m_playerInput->signalOnInput.add(this, &Game::onInput);
    m_playerInput->signalOnShuffle.add(this, &Game::onShuffle);
    m_playerInput->signalCancelTurn.add(this, &Game::onCancelTurn);
    m_playerInput->signalShowBoosts.add(this, &Game::onShowBoosts);
    m_playerInput->signalOnShowDamage.add(this, &Game::onShowDamage);
    m_playerInput->signalOnStartBattle.add(this, &Game::onStartBattle);
    m_playerInput->signalOnGeneratingFinished.add(this, &Game::onGeneratingFinished);
    // The input needs the factory when it is created and the factory needs the input too, so the
    // second link is made once both exist.
    m_enemyFactory->setPlayerInput(*m_playerInput);

    m_started = true;
    m_ending = false;
    m_result = RESULT_FAIL;

    m_battleCalculator = parts.createBattleCalculator(m_context);

    m_stateGoalCompleted = base::makeOwned<StateGoalCompleted>(m_context.containers, *m_playerInput, m_context.sounds);
    m_stateGoalCompleted->signalOnGoalCompleted.add(this, &Game::onStateGoalCompleted);
    m_stateMoveRewards =
        base::makeOwned<StateMoveRewards>(*m_level, screen, *m_context.progress, *m_playerInput, m_context.sounds,
                                          m_context.renderSystem, m_context.containers, m_context.flyingResources);
    m_stateMoveRewards->signalOnFinished.add(this, &Game::finishGame);

    // Without containers there are no connect lines, and `m_connectLines` stays null for the rest
    // of the attempt.
    if (m_context.containers != nullptr) {
        m_connectLines = base::makeOwned<GridConnectLines>(*m_context.containers, m_playerInput->grid().services());
    }

    // The level's own parts, each handed what it works on.
    iPlayedLevel& host = *this;
    // Built before the battle, which takes a reference to it, and after the connect lines, whose
    // pointer may be null here.
    m_tutorial = base::makeOwned<GameTutorial>(host, GameTutorial::Parts{.guide = m_context.tutorial,
                                                                         .screen = screen,
                                                                         .levelId = m_level->id(),
                                                                         .turn = m_gameTurn,
                                                                         .input = *m_playerInput,
                                                                         .connectLines = m_connectLines.get(),
                                                                         .delays = *m_actuators});
    // The battle dispatches through this level's own signals, so the screen hears of hits and
    // kills without a handler in between.
    m_battle = base::makeOwned<GameBattle>(
        host,
        GameBattle::Parts{.context = m_context,
                          .level = *m_level,
                          .turn = m_gameTurn,
                          .input = *m_playerInput,
                          .units = *m_playerActors,
                          .enemyGroups = m_enemyGroups,
                          .enemies = *m_enemyFactory,
                          .calculator = *m_battleCalculator,
                          .tutorial = *m_tutorial,
                          .delays = *m_actuators,
                          .counters = m_counters},
        GameBattle::Signals{
            .started = signalOnStartBattle, .enemyHit = signalOnEnemyHit, .enemyKilled = signalOnEnemyKilled});
    m_battle->signalOnOver.add(this, &Game::endSimulation);
    // The board's obstacle reports go straight to the battle, not through this class.
    m_playerInput->grid().signalOnObstacleDestroyedEnd.add(m_battle.get(), &GameBattle::onObstacleDestroyedEnd);
    m_playerInput->grid().signalOnObstacleDestroyedStart.add(m_battle.get(), &GameBattle::onObstacleDestroyedStart);

    m_powerUpSystem = parts.createPowerUpSystem(m_context, *m_playerInput, m_enemyGroups, *m_enemyFactory);
    m_powerUps = base::makeOwned<GamePowerUps>(host, GamePowerUps::Parts{.powerUps = *m_powerUpSystem,
                                                                         .delays = *m_actuators,
                                                                         .containers = m_context.containers,
                                                                         .stats = m_stats,
                                                                         .levelId = m_level->id(),
                                                                         .cancelled = signalCancelPowerUp});
    m_powerUpSystem->signalEndPowerUp.add(m_powerUps.get(), &GamePowerUps::onEndPowerUp);
    m_powerUpSystem->signalHitEnemy.add(this, &Game::onHitEnemy);

    // The flag is static and outlives a level, so a value left by an earlier attempt would carry
    // over into this one.
    core::SoundsSystem::isPlayingAttackSound = false;
    if (m_context.developScreen != nullptr) {
        m_context.developScreen->setDifficulty(base::numberToText(m_level->difficulty()));
    }
}

// --- The lock and the routing ---------------------------------------------

bool Game::locked() const {
    // `m_locked` covers a whole cycle and `m_waitingForOrders` the stretch from the end of a
    // refill to the end of the orders. The board opens only when both are clear and the enemies
    // and the input are back in their waiting states.
    if (m_locked || (m_tutorial && m_tutorial->lockedByBoost()) || m_paused || !m_started || m_waitingForOrders)
        return true;
    if (!m_enemyFactory || m_enemyFactory->state() != iEnemyFactory::State::Waiting) return true;
    if (!m_playerInput || m_playerInput->state() != iPlayerInput::State::Waiting) return true;
    // A shuffle's swaps open the input while their tiles still glide.
    return m_playerInput->generating() || m_playerInput->grid().tilesMoving();
}

// Flags print as 0 or 1 and states and phases as the numbers of their enum values. The enemy and
// input parts are left out when those objects do not exist, so it can be called before
// `initialize` and after teardown.
std::string Game::describeLock() const {
    std::string text = "locked " + std::to_string(m_locked) + " by_boost " +
                       std::to_string(m_tutorial && m_tutorial->lockedByBoost()) + " paused " +
                       std::to_string(m_paused) + " started " + std::to_string(m_started) + " waiting_orders " +
                       std::to_string(m_waitingForOrders) + " ending " + std::to_string(m_ending) + " turn " +
                       std::to_string(m_gameTurn.turn);
    if (m_enemyFactory) text += " enemies " + std::to_string(static_cast<int>(m_enemyFactory->state()));
    if (m_playerInput) {
        text += " input " + std::to_string(static_cast<int>(m_playerInput->state())) + " phase " +
                std::to_string(static_cast<int>(m_playerInput->generating_phase())) + " generating " +
                std::to_string(m_playerInput->generating());
    }
    return text;
}

// The tutorial does not exist before `initialize` and after teardown, and the call then does
// nothing.
void Game::showTutorial(bool p_showDialog) {
    if (m_tutorial) m_tutorial->show(p_showDialog);
}

void Game::setTutorialGrid() {
    if (m_tutorial) m_tutorial->setGrid();
}

bool Game::isSomeEnemy() const {
    if (!m_enemyFactory) return false;
    for (const auto& group : m_enemyGroups) {
        // Killed groups can still be in the list, so a list that is not empty does not mean that
        // an enemy is left.
        if (group && !group->killed()) return true;
    }
    return false;
}

const std::vector<int>& Game::damages() const {
    // The function returns a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<int> none;
    return m_battle ? m_battle->damages() : none;
}

int Game::selectedPowerUp() const { return m_powerUpSystem ? m_powerUpSystem->selectedPowerUp() : 0; }

void Game::onTick(int p_milliseconds) {
    // Any report below may end the level inside this tick (a restart asked from
    // a handler): every step checks that the level still runs.
    if (!m_started) return;
    // This update and the move rewards come before the pause test, so both go on while the level
    // is paused.
    m_playerInput->onUpdate(p_milliseconds);
    // The move rewards' flights run on their own clock, as the tween library's would.
    if (m_started && m_stateMoveRewards) m_stateMoveRewards->onTick(p_milliseconds);
    if (!m_started || m_paused) return;
    // Delayed calls stand still during a pause, as do all the steps below.
    m_actuators->onUpdate(p_milliseconds);
    // Goes by index and reads the size again each round, because a group's tick may end the level,
    // and `_destroy` clears this list. Iterators would then be left dangling.
    for (std::size_t k = 0; m_started && k < m_enemyGroups.size(); ++k) {
        if (m_enemyGroups[k]) m_enemyGroups[k]->onTick(p_milliseconds);
    }
    if (!m_started) return;
    m_powerUpSystem->onTick(p_milliseconds);
    if (!m_started) return;
    m_stateGoalCompleted->onTick(p_milliseconds);
    // Zero means that no wait is running. With ticks of 16 ms a wait of 500 stands at 4 after 31
    // ticks, and the 32nd takes it to -12, which resets it to zero and starts the orders.
    if (m_timeToOrders > 0) {
        m_timeToOrders -= p_milliseconds;
        if (m_timeToOrders <= 0) {
            m_timeToOrders = 0;
            startOrders();
        }
    }
    if (!m_started) return;
    m_playerInput->onFrame(p_milliseconds);
    if (!m_started) return;
    // While the input is placing, the units, the enemies and the input's own tick hold still; its
    // frame update above and the simulation below still run.
    if (!m_playerInput->placing()) {
        m_playerActors->onTick(p_milliseconds);
        if (!m_started) return;
        m_enemyFactory->onTick(p_milliseconds);
        if (!m_started) return;
        m_playerInput->onTick(p_milliseconds);
        if (!m_started) return;
        // Read after both have ticked, so the battle is watched on the states they reached in this
        // tick.
        if (m_enemyFactory->state() == iEnemyFactory::State::Running &&
            m_playerInput->state() == iPlayerInput::State::Running) {
            m_battle->watch(p_milliseconds);
        }
    }
    if (m_started) m_simulation->onTick(p_milliseconds);
}

// A press goes to the first taker in a fixed order: the tutorial's goals step, the goals table, a
// power-up dialog, then the board. Whichever takes it ends the handling, so closing an overlay
// does not also start a path on the tiles beneath.
void Game::onMouseDown(double p_x, double p_y) {
    if (!m_started) return;
    // Null when the tutorial is off, which skips both tutorial branches and the press point below.
    iTutorial* tutorial = m_tutorial->on() ? m_context.tutorial : nullptr;
    if (tutorial != nullptr && tutorial->step() == LevelTutorialSteps::STEP_GOALS) {
        signalOnCloseTutorial.dispatch();
        return;
    }
    // The flag is not cleared here; it changes through `setIsGoalsTable`.
    if (m_isGoalsTable) {
        signalOnHideGoalsTable.dispatch();
        return;
    }
    if (tutorial != nullptr && GameTutorial::isPowerUpDialog(tutorial->inGameDialog())) {
        // A dialog that is locked stays open, but the press is still swallowed.
        if (!m_tutorial->lockedByPowerUpDialog()) {
            tutorial->stopTutorialStep();
            tutorial->closeInGameDialog();
        }
        return;
    }
    // With a power-up in use or no moves left the press is dropped, even if the board is otherwise
    // open.
    if (locked() || m_powerUpSystem->state() != iPowerUpSystem::State::None || m_level->current_moves() <= 0) {
        return;
    }
    if (tutorial != nullptr && m_tutorial->pressPoint()) tutorial->stopTutorialStep();
    // With an offset of 20, a press at y 100 on the screen is y 120 on the board. Without a screen
    // the position passes unchanged.
    const int offset = m_context.screen != nullptr ? m_context.screen->gameOffsetY() : 0;
    m_playerInput->onMouseDown(p_x, p_y + offset);
}

void Game::onMouseMove(double p_x, double p_y) {
    if (!m_started) return;
    const int offset = m_context.screen != nullptr ? m_context.screen->gameOffsetY() : 0;
    // The lock holds back the power-ups but not the input, which is told of movement while no
    // power-up is in use.
    if (!locked()) m_powerUpSystem->onMouseMove(p_x, p_y + offset);
    if (m_started && m_powerUpSystem->state() == iPowerUpSystem::State::None) {
        m_playerInput->onMouseMove(p_x, p_y + offset);
    }
}

void Game::onMouseUp(double p_x, double p_y) {
    if (!m_started) return;
    const int offset = m_context.screen != nullptr ? m_context.screen->gameOffsetY() : 0;
    if (!locked()) m_powerUpSystem->onMouseUp(p_x, p_y + offset);
    // The state is read after the power-ups have handled the release. If one is still in use, the
    // release does not reach the board.
    if (!m_started || m_powerUpSystem->state() != iPowerUpSystem::State::None) return;
    const bool battle = m_playerInput->onMouseUp(p_x, p_y + offset);
    // When the input answers false to the release, the tutorial step that the press stopped is
    // shown again, without its dialog.
    if (!battle && m_started && m_tutorial->on() && m_tutorial->releasePoint()) showTutorial(false);
}

void Game::onResize() {
    if (m_context.screen != nullptr) Grid::onResize(*m_context.screen);
}

void Game::onDeactivate() {
    if (m_started) m_playerInput->onDeactivate();
}

void Game::movesBought() {
    // Neither `m_ending` nor the result changes, so play goes on from where the offer interrupted
    // it.
    if (m_context.sounds != nullptr) m_context.sounds->startLoop(MUSIC_LEVEL);
}

void Game::movesNotBought() {
    // The result is left alone: it has been a fail since `initialize`, and an offer is made only
    // while the level is not ending.
    m_ending = true;
    finishGame();
}

void Game::addPowerUp(int p_id) {
    if (m_powerUps) m_powerUps->addPowerUp(p_id);
}

void Game::onPowerDown(int p_id) {
    if (m_powerUps) m_powerUps->onPowerDown(p_id);
}

void Game::onPowerUp(int p_id) {
    if (m_powerUps) m_powerUps->onPowerUp(p_id);
}

// --- The turn cycle --------------------------------------------------------

void Game::onStartBattle(const FormationList& p_snake, const FormationList& p_army, const FormationList& p_rewards,
                         bool p_turn) {
    // Control comes back through the battle's `signalOnOver`, which calls `endSimulation`.
    m_battle->start(p_snake, p_army, p_rewards, p_turn);
}

void Game::onInput() { m_enemyFactory->start(); }

// Closes the battle and sends the board into its refill. Completed goals are shown first: while
// one is still playing nothing is closed, and the rest runs in a later call that finds none
// playing.
void Game::endSimulation() {
    m_stateGoalCompleted->process();
    if (m_stateGoalCompleted->playing() > 0) return;
    m_playerActors->removeAll();
    m_enemyFactory->resetHealthBar();
    iSimulationSystem::RUNNING = false;
    m_enemyFactory->setState(iEnemyFactory::State::Waiting);
    m_playerInput->setGenerateState();
    // A level already ending (a stuck board) keeps the result it has.
    if (!m_ending && m_level->completed()) {
        signalOnLevelCompleted.dispatch();
        // The handlers of the signal may have destroyed the level, and the parts used below would
        // be null.
        if (!m_started) return;
        m_ending = true;
        // This only books the win. The refills still run, and the move rewards or the finish
        // follow from `onEnemyOrdersFinished`.
        m_result = RESULT_WIN;
        m_enemyFactory->setState(iEnemyFactory::State::Ending);
        m_enemyFactory->reset();
    }
    m_gameTurn.hideComboLbl();
    if (m_started) signalOnEndSimulation.dispatch();
}

// Comes once for each of the two refills of a full cycle. The first waits `ORDERS_WAIT_MS` before
// the orders; the second goes straight on. An ending level skips the wait and the orders even
// after its first refill, but still gets its second.
void Game::onGeneratingFinished() {
    if (!m_started) return;
    const bool first = m_playerInput->generating_phase() == iPlayerInput::Phase::First;
    core::Debug::debug(std::string(first ? "first" : "second") +
                       " generating finished, level:" + std::to_string(m_level->id()));
    if (m_play_move_animation) {
        // Cleared before the test, so several goal changes since the last refill give one
        // background move, and a change made while a layer is active gives none later.
        m_play_move_animation = false;
        if (m_enemyFactory->getActiveLayer() == nullptr) signalOnBackgroundMove.dispatch();
    }
    m_waitingForOrders = true;
    if (!m_ending && first) {
        m_timeToOrders = ORDERS_WAIT_MS;
    } else {
        onEnemyOrdersFinished();
    }
}

void Game::startOrders() { m_enemyFactory->gridOrders(m_gameTurn.turn); }

void Game::onActionsFinished() {
    if (!m_started) return;
    // This flag decides whether the move costs the enemies' answer. If it is false, the cycle
    // closes here with one refill.
    if (m_gameTurn.doEnemyOrders) {
        core::Debug::debug("EnemyOrders START");
        m_enemyFactory->enemyOrders(m_gameTurn.turn);
        return;
    }
    // A move that cost no turn closes without the enemies and the second refill.
    m_waitingForOrders = false;
    closeCycle();
}

void Game::onEnemyOrdersFinished() {
    if (!m_started) return;
    // Cleared before the refill below, whose end may be reported inside the call and set it again.
    // Clearing it afterwards would wipe out that new wait.
    m_waitingForOrders = false;
    if (m_playerInput->generating_phase() == iPlayerInput::Phase::First) {
        core::Debug::debug("EnemyOrdersFinished, first");
        // The phase must change before the refill starts. A report from inside `generateGrid`
        // would otherwise still read the first phase and ask for the same refill again.
        m_playerInput->setGenerating_phase(iPlayerInput::Phase::Second);
        // Without graphics the refill's end is reported before this returns.
        m_playerInput->generateGrid();
        return;
    }
    core::Debug::debug("EnemyOrdersFinished, second");
    // A level won with its last move is already ending, so it goes to its rewards and gets no
    // offer of moves.
    if (!m_ending && m_level->current_moves() <= 0) {
        core::Debug::debug("onEnemyOrdersFinished, out of moves");
        if (m_context.sounds != nullptr) m_context.sounds->startLoop(MUSIC_BUY_MOVES, true);
        signalOnMovesOffered.dispatch();
    } else if (m_ending) {
        giveTurnRewards();
    }
    if (!m_started) return;
    // Level 2 shows the tutorial here even in its first cycle. Level 3 shows the goals table when
    // the generate step is 1 and the tutorial at later steps.
    if (m_level->id() >= GOALS_TABLE_FROM_LEVEL && m_gameTurn.generateStep == 1) {
        signalOnShowGoalsTable.dispatch();
    } else {
        showTutorial(true);
    }
    if (!m_started) return;
    // The mud is counted after the second refill, when the board has the tiles the next move
    // starts from.
    m_level->refreshMudCondition(GridOperations(m_playerInput->grid()).getNumberOfType("mud"));
    closeCycle();
}

// The screen is told first, then the input, and the lock opens last, so a press cannot reach the
// board before both have closed the turn.
void Game::closeCycle() {
    if (!m_started) return;
    signalOnEnemyOrdersFinished.dispatch();
    if (!m_started) return;
    m_playerInput->onEnemyOrdersFinished();
    core::Debug::debug("GAME locked = false");
    m_locked = false;
}

void Game::onCancelTurn() {
    signalOnCancelTurn.dispatch();
    m_gameTurn.hideComboLbl();
    // A cancelled move leaves the turn open, so the tutorial's board setup is put back for another
    // try.
    if (m_started) setTutorialGrid();
}

void Game::onShowBoosts(double p_previous, double p_multiplier, int p_color) {
    signalOnShowBoosts.dispatch(p_multiplier, p_color);
    if (!m_started) return;
    // These lines exist only with graphics; the input's army emitter has lines of its own, which
    // are told separately.
    if (m_connectLines) m_connectLines->onDamageMultiplier(p_multiplier);
    m_playerInput->armyEmitter().connectLines().onDamageMultiplier(p_multiplier);
    m_enemyFactory->onChangeDamage(p_previous, p_multiplier);
}

void Game::onShowDamage(int p_damage) { signalOnShowDamage.dispatch(p_damage); }

void Game::onGoalCompletedLevel(const GameGoal&) {
    // Only marks that there is something to play; `endSimulation` processes it. The test is needed
    // because this listener is added before the state is built.
    if (m_stateGoalCompleted) m_stateGoalCompleted->setPlay(true);
}

// --- The end ----------------------------------------------------------------

void Game::onShuffle(bool p_stuck) {
    if (!m_started) return;
    if (!p_stuck) {
        signalOnShuffle.dispatch();
        return;
    }
    // A level already won keeps its win and goes on to its move rewards.
    if (m_result == RESULT_WIN) return;
    // With `m_ending` set as well, a battle that ends later cannot turn this result into a win.
    // The attempt finishes at once, without move rewards.
    m_result = RESULT_FAIL_STUCK;
    m_ending = true;
    finishGame();
}

void Game::onChangeGroup(int p_order) {
    signalOnChangeGroup.dispatch();
    if (!m_started) return;
    // Stays null when the level is ending or no living group has this order, and listeners of the
    // health bar signal must expect that.
    HealthBarData* data = nullptr;
    if (!m_ending) {
        for (const auto& group : m_enemyGroups) {
            if (group && group->definition().idOrder == p_order && !group->killed()) {
                data = group->healthBarData();
                break;
            }
        }
    }
    signalOnUpdateHealthBar.dispatch(data);
}

void Game::giveTurnRewards() {
    core::Debug::debug("onEnemyOrdersFinished, turn rewards");
    // Level 7 finishes here at once; level 8 is the first to go on to the move rewards.
    if (m_level->id() < MOVE_REWARDS_FROM_LEVEL) {
        finishGame();
        return;
    }
    // The level stays in its ending state, so each further cycle that closes its second refill
    // comes here again. The flag is set before the rewards run, so they start once.
    if (m_finished || m_rewardsStarted) return;
    m_rewardsStarted = true;
    core::Debug::debug("onEnemyOrdersFinished, give rewards");
    try {
        // The columns are unlocked before the rewards begin to work on the board.
        GridOperations(m_playerInput->grid()).unlockColumns();
        m_stateMoveRewards->giveMoveReward(0, nullptr);
    } catch (const std::exception&) {
        core::Debug::error("nejaky problem pri davani rewardov za move!");
        // An error must still finish the level, or whoever polls `finished` would wait forever.
        finishGame();
    }
}

// Reached from several ends, of which the first counts. It sets the flag and nothing more: the
// parts live on and ticks go on until the level is destroyed.
void Game::finishGame() {
    if (m_finished) return;
    core::Debug::debug("finishGame");
    m_finished = true;
}

// --- Statistics ----------------------------------------------------------------

nlohmann::ordered_json Game::extractStatDoctors(const GameLevel& p_level, Progress& p_progress) {
    return LevelTeamStats::doctors(p_level, p_progress);
}

nlohmann::ordered_json Game::extractStatBoosts(const GameLevel& p_level, Progress& p_progress) {
    return LevelTeamStats::boosts(p_level, p_progress);
}

// --- Teardown ------------------------------------------------------------------

void Game::_destroy() {
    // An error in the teardown is shown on the error screen and goes no further, so the base
    // class's own teardown below still runs.
    try {
        core::Console::text("");
        core::Console::damage("");
        // Cleared first, so that handlers called while the parts go down return early and a tick
        // in progress stops at its next test.
        m_started = false;
        m_actuators = nullptr;
        // The tutorial, the battle and the power-ups hold references to the input, so they go
        // before it.
        m_tutorial = nullptr;
        m_battle = nullptr;
        m_powerUps = nullptr;
        m_powerUpSystem = nullptr;
        m_connectLines = nullptr;
        m_stateMoveRewards = nullptr;
        m_stateGoalCompleted = nullptr;
        m_battleCalculator = nullptr;
        m_playerActors = nullptr;
        m_enemyGroups.clear();
        m_gameTurn.destroy();
        m_playerInput = nullptr;
        m_enemyFactory = nullptr;
        m_simulation = nullptr;
        m_unitClips = nullptr;
        // The level's end lets go of every listener at once, the level screen's
        // included, so nothing it shows is told of an attempt that is over.
        for (auto* signal :
             {&signalOnShuffle, &signalOnCancelTurn, &signalOnStartBattle, &signalOnEnemyKilled, &signalOnEnemyHit,
              &signalOnChangeGroup, &signalOnMovesOffered, &signalOnEndSimulation, &signalOnGoalCompleted,
              &signalOnLevelCompleted, &signalOnBackgroundMove, &signalOnShowGoalsTable, &signalOnCloseTutorial,
              &signalOnHideGoalsTable, &signalOnEnemyOrdersFinished}) {
            signal->removeAll();
        }
        // These five carry arguments and so have other types than the signals in the list above,
        // which takes only plain ones. A new signal has to be added by hand to one of the two
        // groups.
        signalOnShowDamage.removeAll();
        signalOnShowBoosts.removeAll();
        signalOnUpdateHealthBar.removeAll();
        signalOnRegenerateOrTransform.removeAll();
        signalCancelPowerUp.removeAll();
    } catch (const std::exception& error) {
        const std::string text = error.what();
        // An error without a text is shown as "Error", so the message does not end at the colon.
        core::ErrorScreen::showError("Game.destroy: " + (text.empty() ? std::string("Error") : text));
    }
    core::AbstractClass::_destroy();
}

}  // namespace game
