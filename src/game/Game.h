// One played level: one attempt at one level, from the first refill of the
// board until it reports itself finished. It builds and owns every moving part
// of the attempt (the units, the waves, the player's input with the board, the
// battle calculation, the power-ups, the end-of-level states and the scripted
// tutorial of the first levels), runs the turn cycle and books the result of
// the attempt; the battle of each move is its `GameBattle`, the power-ups its
// `GamePowerUps`. The level screen follows it through its signals and steers
// it through the calls below; the game system and the solver poll `finished`
// and then destroy it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/tweens/Actuators.h"
#include "game/GameTurn.h"
#include "game/grid/GridTile.h"
#include "game/iLevelParts.h"
#include "game/iPlayedLevel.h"

namespace core {
class iStatsSystem;
class StatsStateData;
}  // namespace core

namespace game {

class GameBattle;
class GameLevel;
class GamePowerUps;
class GameTutorial;
struct GameGoal;
class GridConnectLines;
class HealthBarData;
class StateGoalCompleted;
class StateMoveRewards;

class Game : public core::AbstractClass, private iPlayedLevel {
public:
    static constexpr const char* RESULT_WIN = "win";
    static constexpr const char* RESULT_FAIL = "fail";
    static constexpr const char* RESULT_FAIL_STUCK = "fail_stuck";
    // The wait between the first refill and the enemies' board phase.
    static constexpr int ORDERS_WAIT_MS = 500;
    // A power-up applies this long after its release (the damage one at once).
    static constexpr double POWER_UP_DELAY_S = 1;
    // From this level on a won level turns its moves left into gems.
    static constexpr int MOVE_REWARDS_FROM_LEVEL = 8;
    static constexpr int POWER_UP_RECOLOR = 1;
    static constexpr int POWER_UP_DAMAGE = 3;

    // What the level is played with besides its parts. The solver gives no
    // flying resources.
    struct Setup {
        core::iDisplayObject* scene = nullptr;
        LevelContext context;
        core::iStatsSystem* stats = nullptr;
        core::StatsStateData* counters = nullptr;
        iLevelParts* parts = nullptr;
    };

    Game();
    ~Game() override;
    void initialize(const Setup& p_setup);

    // The twenty signals the level screen follows.
    base::Signal<> signalOnShuffle;
    base::Signal<int> signalOnShowDamage;
    base::Signal<double, int> signalOnShowBoosts;
    base::Signal<> signalOnCancelTurn;
    base::Signal<> signalOnStartBattle;
    base::Signal<> signalOnEnemyKilled;
    base::Signal<> signalOnEnemyHit;
    base::Signal<> signalOnChangeGroup;
    base::Signal<> signalOnMovesOffered;
    base::Signal<> signalOnEndSimulation;
    base::Signal<> signalOnGoalCompleted;
    base::Signal<> signalOnLevelCompleted;
    base::Signal<> signalOnBackgroundMove;
    base::Signal<> signalOnShowGoalsTable;
    base::Signal<> signalOnCloseTutorial;
    base::Signal<> signalOnHideGoalsTable;
    base::Signal<> signalOnEnemyOrdersFinished;
    base::Signal<HealthBarData*> signalOnUpdateHealthBar;
    base::Signal<HealthBarData*> signalOnRegenerateOrTransform;
    base::Signal<int> signalCancelPowerUp;

    void onTick(int p_milliseconds);
    // Positions in logical screen units.
    void onMouseDown(double p_x, double p_y);
    void onMouseMove(double p_x, double p_y);
    void onMouseUp(double p_x, double p_y);
    void onResize();
    void onDeactivate();
    void onKeyUp(unsigned /*p_code*/) {}
    void pause() override { m_paused = true; }
    void unPause() override { m_paused = false; }
    // The moves offer closed with moves, or without.
    void movesBought();
    void movesNotBought();
    void addPowerUp(int p_id);
    void onPowerDown(int p_id);
    void onPowerUp(int p_id);
    void setIsGoalsTable(bool p_value) { m_isGoalsTable = p_value; }
    bool isGoalsTable() const { return m_isGoalsTable; }
    // The tutorial triggers of the current generation.
    void showTutorial(bool p_showDialog);
    void setTutorialGrid();
    // Whether the player may not touch the board or the power-up panel.
    bool locked() const;
    bool isSomeEnemy() const;
    // Why the board is shut, in one line, for a tool that finds a level stuck.
    std::string describeLock() const;
    int selectedPowerUp() const;
    bool paused() const { return m_paused; }
    bool finished() const { return m_finished; }
    const std::string& result() const { return m_result; }
    bool ending() const { return m_ending; }
    int turn() const { return m_gameTurn.turn; }
    int weak() const { return m_gameTurn.weak; }
    int strong() const { return m_gameTurn.strong; }
    iPlayerInput& playerInput() const { return *m_playerInput; }
    GameTurn& gameTurn() { return m_gameTurn; }
    GameLevel& level() const { return *m_level; }
    Progress& progress() const { return *m_context.progress; }
    EnemyGroupList& enemyGroups() { return m_enemyGroups; }
    double spawnX() const { return m_context.spawnX; }
    double spawnY() const { return m_context.spawnY; }
    // The damage of each move's battle so far, oldest first.
    const std::vector<int>& damages() const;

    // The doctors and chosen boosts of a level, as the level statistics report them.
    static nlohmann::ordered_json extractStatDoctors(const GameLevel& p_level, Progress& p_progress);
    static nlohmann::ordered_json extractStatBoosts(const GameLevel& p_level, Progress& p_progress);

protected:
    void _destroy() override;

private:
    // What the level's parts may do to it.
    bool running() const override { return m_started; }
    void setLocked(bool p_locked) override { m_locked = p_locked; }

    // The turn cycle.
    void onStartBattle(const FormationList& p_snake, const FormationList& p_army, const FormationList& p_rewards,
                       bool p_turn);
    void onInput();
    void endSimulation();
    void onGeneratingFinished();
    void startOrders();
    void onActionsFinished();
    void onEnemyOrdersFinished();
    void closeCycle();
    void onCancelTurn();
    void onShowBoosts(double p_previous, double p_multiplier, int p_color);
    void onShowDamage(int p_damage);
    void onHitEnemy() { signalOnEnemyHit.dispatch(); }
    void onGoalCompletedLevel(const GameGoal&);
    void onGoalChanged() { m_play_move_animation = true; }
    void onStateGoalCompleted() { signalOnGoalCompleted.dispatch(); }

    // The end.
    void onShuffle(bool p_stuck);
    void onChangeGroup(int p_order);
    void onBackgroundMove() { signalOnBackgroundMove.dispatch(); }
    void onRegenerateOrTransform(HealthBarData* p_data) { signalOnRegenerateOrTransform.dispatch(p_data); }
    void giveTurnRewards();
    void finishGame();

    core::iDisplayObject* m_scene = nullptr;
    LevelContext m_context;
    base::Owned<GridEffectClip> m_unitClips;
    GameLevel* m_level = nullptr;
    core::iStatsSystem* m_stats = nullptr;
    core::StatsStateData* m_counters = nullptr;

    base::Owned<core::Actuators> m_actuators;
    base::Owned<iSimulationSystem> m_simulation;
    base::Owned<iPlayerActors> m_playerActors;
    GameTurn m_gameTurn;
    EnemyGroupList m_enemyGroups;
    base::Owned<iEnemyFactory> m_enemyFactory;
    base::Owned<iPlayerInput> m_playerInput;
    base::Owned<iBattleCalculator> m_battleCalculator;
    base::Owned<StateGoalCompleted> m_stateGoalCompleted;
    base::Owned<StateMoveRewards> m_stateMoveRewards;
    base::Owned<GridConnectLines> m_connectLines;
    base::Owned<iPowerUpSystem> m_powerUpSystem;
    base::Owned<GameTutorial> m_tutorial;
    base::Owned<GameBattle> m_battle;
    base::Owned<GamePowerUps> m_powerUps;

    bool m_locked = true;
    bool m_paused = false;
    bool m_started = false;
    bool m_ending = false;
    bool m_finished = false;
    std::string m_result = RESULT_FAIL;
    bool m_waitingForOrders = false;
    int m_timeToOrders = 0;
    bool m_play_move_animation = false;
    bool m_isGoalsTable = false;
    // The move rewards have started (once).
    bool m_rewardsStarted = false;
};

}  // namespace game
