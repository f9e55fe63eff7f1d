// The battle of one move of a played level: the release of a chain, which
// collects its goals, charges the boosts and calculates the damage; the watch
// that turns the units reaching a wave into hits and brings in the next wave;
// the kills of waves; and the rewards that killed waves and destroyed
// obstacles drop, credited at once and shown flying. It is a part of its
// `Game`, whose turn cycle it runs on.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "game/grid/GridTile.h"
#include "game/iLevelParts.h"

namespace core {
class Actuators;
class StatsStateData;
}  // namespace core

namespace game {

class GameTutorial;
class iPlayedLevel;

class GameBattle : public base::Object {
public:
    // A wave that the move's damage spilled onto is forced in this much later.
    static constexpr int FORCE_WAVE_MS = 1000;
    // The attack sound blocks the units' death sounds this long.
    static constexpr double ATTACK_SOUND_S = 0.5;
    // Reward flights of one source leave this far apart.
    static constexpr double REWARD_GAP_S = 0.5;

    // What the battle works on besides the level itself, all outliving it.
    struct Parts {
        const LevelContext& context;
        GameLevel& level;
        GameTurn& turn;
        iPlayerInput& input;
        iPlayerActors& units;
        EnemyGroupList& enemyGroups;
        iEnemyFactory& enemies;
        iBattleCalculator& calculator;
        GameTutorial& tutorial;
        // The level's own clock, which stops while it is paused.
        core::Actuators& delays;
        core::StatsStateData* counters = nullptr;
    };
    // The level's reports of a battle, which the level screen follows.
    struct Signals {
        base::Signal<>& started;
        base::Signal<>& enemyHit;
        base::Signal<>& enemyKilled;
    };

    GameBattle(iPlayedLevel& p_host, Parts p_parts, Signals p_signals)
        : m_host(p_host), m_parts(p_parts), m_signals(p_signals) {}

    // Every wave is done with and no unit is left on its way: the level closes the move.
    base::Signal<> signalOnOver;

    // The chain was released: the move's goals, charge and damage, then the units go.
    void start(const FormationList& p_snake, const FormationList& p_army, const FormationList& p_rewards, bool p_turn);
    // Each tick of a running battle.
    void watch(int p_milliseconds);
    void onObstacleDestroyedStart(const GridTilePtr& p_tile);
    void onObstacleDestroyedEnd(const GridTilePtr& p_tile);
    // The damage of each move's battle so far, oldest first.
    const std::vector<int>& damages() const { return m_damages; }

private:
    void killEnemy(iEnemyGroup& p_group);
    void flyRewards(const std::vector<std::pair<int, int>>& p_rewards, double p_x, double p_y);
    void onAttackSoundOver();

    iPlayedLevel& m_host;
    Parts m_parts;
    Signals m_signals;
    std::vector<int> m_damages;
    // Counts down to forcing in the wave the units met before it came (ms).
    int m_timeToGenerateEnemy = 0;
    struct PendingFlight {
        double x = 0;
        double y = 0;
        std::vector<std::pair<int, int>> rewards;
    };
    // Rewards of an obstacle whose destruction has not ended, by board cell.
    std::map<std::pair<int, int>, PendingFlight> m_resourceTweens;
};

}  // namespace game
