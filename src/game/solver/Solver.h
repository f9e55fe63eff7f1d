// Plays a level by itself to test its balance: it starts the level with the
// first boost of every doctor, plays the longest chain the board allows after
// every enemy turn, declines more moves when they run out, and reports the
// moves, the damage and the average damage a move. Without graphics each
// chain is made at once; with them it is drawn a tile every 0.1 s.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "game/grid/GridTile.h"
#include "game/iSolver.h"

namespace core {
class iDisplayObject;
class iRenderSystem;
class iScreen;
class iStatsSystem;
class NetworkSystem;
class SoundsSystem;
class StatsStateData;
}  // namespace core

namespace runtime {
class iClock;
}

namespace game {

class DefinitionsSystem;
class Game;
class GameLevel;
class iDevelopScreen;
class iGameGui;
class iLevelParts;
class iTutorial;
class Progress;

class Solver : public base::Object, public iSolver {
public:
    static constexpr int DOCTORS = 5;
    static constexpr int SLOW_STEP_MS = 100;

    struct Services {
        core::iDisplayObject* gameContainer = nullptr;
        core::iScreen* screen = nullptr;
        DefinitionsSystem* definitions = nullptr;
        Progress* progress = nullptr;
        core::iRenderSystem* renderSystem = nullptr;
        core::SoundsSystem* sounds = nullptr;
        core::NetworkSystem* network = nullptr;
        iTutorial* tutorial = nullptr;
        iDevelopScreen* developScreen = nullptr;
        core::iStatsSystem* stats = nullptr;
        core::StatsStateData* counters = nullptr;
        // Null without a GUI: the level then has no layers and no screen.
        iGameGui* gui = nullptr;
        iLevelParts* parts = nullptr;
        runtime::iClock* clock = nullptr;
        // Where the lines and summaries go.
        std::ostream* out = nullptr;
    };

    explicit Solver(const Services& p_services);
    ~Solver() override;

    void start(std::shared_ptr<LevelDefinition> p_level, int p_doctorId, int p_doctorLevel, int p_games = 1) override;
    void onTick(int p_milliseconds) override;

    // The game ended and the solver is idle for good.
    bool done() const { return m_done; }
    int totalMoves() const { return m_totalMoves; }
    int totalDamage() const { return m_totalDamage; }
    const std::string& lastResult() const { return m_lastResult; }
    Game* game() const { return m_game.get(); }

    // The summary of a game so far.
    static std::string summary(bool p_finished, int p_moves, int p_damage, double p_seconds);
    // A chain as colour(row x column) for each tile, for developers.
    static std::string traceSnake(const std::vector<GridTilePtr>& p_tiles);

    // The game ended: after its final summary.
    base::Signal<> signalOnDone;

protected:
    void _destroy() override;

private:
    void startGame();
    void onEnemyOrdersFinished();
    void onMovesOffered();
    void pressTile(const GridTile& p_tile);
    void releaseOn(const GridTile& p_tile);
    // Whether the chain just let go started the level's next turn; when not,
    // the game ends, as no turn is coming.
    bool released(int p_turnBefore);
    void endWithoutChain();
    void countMove();
    void endGame();
    void echo(const std::string& p_line) const;
    void echoInfo() const;
    double now() const;

    Services m_services;
    std::shared_ptr<LevelDefinition> m_definition;
    std::vector<int> m_boosts;
    int m_gamesPlayed = 0;
    int m_totalDamage = 0;
    int m_totalMoves = 0;
    base::Owned<GameLevel> m_level;
    base::Owned<Game> m_game;
    double m_startTime = 0;
    double m_lastMoveTime = 0;
    double m_decidedTime = 0;
    // A chain drawn slowly: its tiles, the next to press, and the wait.
    std::vector<GridTilePtr> m_slowTrail;
    std::size_t m_slowNext = 0;
    int m_slowWait = 0;
    int m_slowTurn = 0;
    bool m_done = false;
    std::string m_lastResult;
};

}  // namespace game
