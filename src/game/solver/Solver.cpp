/*
 * Runs one game without a player, driven by the game's own signals and by onTick(). start() builds
 * the level and the game; each time the enemies finish, onEnemyOrdersFinished() looks for a chain
 * and feeds it to the player input as mouse presses and a release. With graphics on, the chain is
 * stored and onTick() draws it step by step, otherwise it is made inside the signal. endGame()
 * prints the summary, frees the game and then the level, and dispatches signalOnDone; since it can
 * run inside other methods, m_game is tested again after calls that may end the game.
 */
#include "game/solver/Solver.h"

#include <fmt/format.h>

#include <cmath>
#include <iostream>

#include "base/Numbers.h"
#include "core/ErrorScreen.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/iGameGui.h"
#include "game/input/PlayerInput.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressLevels.h"
#include "game/progress/ProgressResources.h"
#include "runtime/Device.h"

namespace game {

namespace {
constexpr double MS_PER_S = 1000;
}

Solver::Solver(const Services& p_services) : m_services(p_services) {
    // Falling back to std::cout lets the printing methods write to the stream without a test.
    if (m_services.out == nullptr) m_services.out = &std::cout;
    if (m_services.sounds != nullptr) m_services.sounds->setMute(true);
}

Solver::~Solver() { destroy(); }

void Solver::start(std::shared_ptr<LevelDefinition> p_level, int /*p_doctorId*/, int /*p_doctorLevel*/,
                   int /*p_games*/) {
    // startGame() uses the level and the progress without testing them, so they are settled here.
    if (!p_level || m_services.progress == nullptr || m_services.parts == nullptr) return;
    m_definition = std::move(p_level);
    // The first boost of every doctor.
    m_boosts.assign(DOCTORS, 1);
    startGame();
}

void Solver::startGame() {
    echo("---------------- new game --------------");
    m_startTime = now();
    m_lastMoveTime = m_startTime;
    GraphicContainers* containers = m_services.gui != nullptr ? &m_services.gui->createContainers() : nullptr;
    ProgressLevel* record = m_services.progress->levels().getLevel(m_definition->id_def());
    // No game exists on this path: done() turns true, the signal goes out, and later ticks return
    // at their first test.
    if (record == nullptr) {
        echo("The level has no record in the progress; nothing is played.");
        m_done = true;
        signalOnDone.dispatch();
        return;
    }
    // The level is made before the game because the game's setup holds a plain pointer to it; the
    // game must therefore be freed first.
    m_level = base::makeOwned<GameLevel>(m_definition, *record, *m_services.progress);
    m_level->initConditions();
    m_level->setBoosts(m_boosts);
    if (m_services.gui != nullptr) m_services.gui->setLevelInstance(m_level.get());
    ++m_gamesPlayed;
    m_game = base::makeOwned<Game>();
    Game::Setup setup;
    setup.scene = m_services.gameContainer;
    setup.context.screen = m_services.screen;
    setup.context.renderSystem = m_services.renderSystem;
    setup.context.sounds = m_services.sounds;
    setup.context.network = m_services.network;
    setup.context.definitions = m_services.definitions;
    setup.context.progress = m_services.progress;
    setup.context.level = m_level.get();
    setup.context.containers = containers;
    setup.context.tutorial = m_services.tutorial;
    setup.context.developScreen = m_services.developScreen;
    setup.stats = m_services.stats;
    setup.counters = m_services.counters;
    setup.parts = m_services.parts;
    m_game->initialize(setup);
    m_game->signalOnEnemyOrdersFinished.add(this, &Solver::onEnemyOrdersFinished);
    m_game->signalOnMovesOffered.add(this, &Solver::onMovesOffered);
    m_level->setCurrent_moves(m_level->moves());
    m_totalDamage = 0;
    m_totalMoves = 0;
    if (core::Switches::isGRAPHIC_ON && m_services.gui != nullptr) m_services.gui->startGame(*m_game);
}

void Solver::onTick(int p_milliseconds) {
    if (!m_game) return;
    if (!m_slowTrail.empty()) {
        // The wait may go below zero, and the loop then catches up. With three tiles the first is
        // already pressed and the wait is 100: a tick of 250 ms leaves -150, presses the second
        // (-50) and the third (50), and a further 50 ms releases the chain.
        m_slowWait -= p_milliseconds;
        while (!m_slowTrail.empty() && m_slowWait <= 0) {
            if (m_slowNext < m_slowTrail.size()) {
                pressTile(*m_slowTrail[m_slowNext++]);
            } else {
                releaseOn(*m_slowTrail.back());
                // While the trail holds tiles, onEnemyOrdersFinished() ignores its signal;
                // emptying it lets the next turn be played.
                m_slowTrail.clear();
                // When the chain started no turn, the game has been ended and m_game is null, so
                // the tick must not go on to it.
                if (!released(m_slowTurn)) return;
                countMove();
                break;
            }
            m_slowWait += SLOW_STEP_MS;
        }
    }
    m_game->onTick(p_milliseconds);
    // The tick can reach onEnemyOrdersFinished() and end the game there, hence the second test of
    // m_game.
    if (!m_game || !m_game->finished()) return;
    echo("Game solved in " + base::numberToText((now() - m_startTime) / MS_PER_S) + " seconds.");
    endGame();
}

void Solver::onEnemyOrdersFinished() {
    if (!m_game || m_game->finished() || !m_slowTrail.empty()) return;
    // Taken before the search, so the reported time of a move includes finding the chain.
    m_decidedTime = now();
    auto* input = dynamic_cast<PlayerInput*>(&m_game->playerInput());
    // An input that is not a PlayerInput gives an empty trail, which ends the game below.
    std::vector<GridTilePtr> trail = input != nullptr ? input->findLongestTrail(0) : std::vector<GridTilePtr>{};
    echoInfo();
    // A board without a chain the level takes: no move is possible and none
    // is counted; the game ends here rather than waiting for ever.
    if (trail.size() < static_cast<std::size_t>(PlayerInput::SHORTEST_SENT)) {
        endWithoutChain();
        return;
    }
    // The turn has to be read before the release, as released() compares it with the turn
    // afterwards.
    const int turn = m_game->turn();
    if (core::Switches::isGRAPHIC_ON) {
        m_slowTurn = turn;
        m_slowTrail = std::move(trail);
        // The front tile is pressed right here, so onTick() goes on from index 1.
        m_slowNext = 1;
        m_slowWait = SLOW_STEP_MS;
        pressTile(*m_slowTrail.front());
        return;
    }
    for (const GridTilePtr& tile : trail) pressTile(*tile);
    releaseOn(*trail.back());
    // Tested before counting, so a chain the level did not take adds neither a move nor damage.
    if (!released(turn)) return;
    countMove();
    // The move's two lines leave in one piece: whoever reads them through a
    // pipe is woken once a move, not twice.
    echo("tah spraveny za " + base::numberToText((now() - m_decidedTime) / MS_PER_S) + "s\n" + "tah trval " +
         base::numberToText((now() - m_lastMoveTime) / MS_PER_S) + "s");
    m_lastMoveTime = now();
}

bool Solver::released(int p_turnBefore) {
    // The release may itself have ended the game; there is then nothing left to compare or to end.
    if (!m_game) return false;
    if (m_game->turn() != p_turnBefore) return true;
    // The level took the trail as no move (its tutorial board refused a tile,
    // say): no turn will come to wait for.
    endWithoutChain();
    return false;
}

void Solver::endWithoutChain() {
    if (!m_game) return;
    echo("No chain left on the board.");
    m_lastResult = m_game->result();
    endGame();
}

void Solver::onMovesOffered() {
    if (m_game) m_game->movesNotBought();
}

void Solver::pressTile(const GridTile& p_tile) {
    if (m_game) m_game->playerInput().onMouseDown(p_tile.icon_x(), p_tile.icon_y());
}

void Solver::releaseOn(const GridTile& p_tile) {
    if (m_game) m_game->playerInput().onMouseUp(p_tile.icon_x(), p_tile.icon_y());
}

void Solver::countMove() {
    if (!m_game) return;
    // Both callers come here only after released() has confirmed a new turn, so a refused chain
    // never adds the previous damage again.
    m_totalDamage += m_game->gameTurn().lastDamage;
    ++m_totalMoves;
}

void Solver::endGame() {
    // Clearing m_game further down makes a second call do nothing.
    if (!m_game) return;
    // The result has to be read while the game still exists; one already stored is kept.
    if (m_lastResult.empty()) m_lastResult = m_game->result();
    const std::string text = summary(true, m_totalMoves, m_totalDamage, (now() - m_startTime) / MS_PER_S);
    *m_services.out << text << std::flush;
    if (core::Switches::isGRAPHIC_ON) core::ErrorScreen::showInfo(text);
    // What the level collected is the player's; no result of the level is booked.
    m_services.progress->resources().flushCollected(m_level->id());
    m_game->signalOnEnemyOrdersFinished.remove(this, &Solver::onEnemyOrdersFinished);
    m_game->signalOnMovesOffered.remove(this, &Solver::onMovesOffered);
    m_slowTrail.clear();
    // The game goes before the level it plays.
    m_game = nullptr;
    if (m_services.gui != nullptr) m_services.gui->destroyContainers();
    m_level = nullptr;
    m_done = true;
    // Dispatched last, so receivers find done() true, the totals and result in place, and no game.
    signalOnDone.dispatch();
}

std::string Solver::summary(bool p_finished, int p_moves, int p_damage, double p_seconds) {
    std::string text;
    if (p_finished) text += "\nKoniec hry.\n";
    text += "\nPocet tahov: " + std::to_string(p_moves);
    text += "\nCelkovy damage: " + std::to_string(p_damage);
    // The division is made in doubles so that zero moves with zero damage gives NaN, printed as
    // such, instead of an integer division by zero. For example, 250 damage in 3 moves is 83.33
    // and prints 83.
    const double average = static_cast<double>(p_damage) / static_cast<double>(p_moves);
    text += "\nPriemerny pocet damagu na tah: ";
    text += std::isnan(average) ? std::string("NaN") : std::to_string(base::roundHalfUp(average));
    text += "\n\nTrvanie " + std::to_string(base::roundHalfUp(p_seconds)) + " sekund.\n";
    return text;
}

std::string Solver::traceSnake(const std::vector<GridTilePtr>& p_tiles) {
    std::string line;
    for (const GridTilePtr& tile : p_tiles) {
        if (!tile) continue;
        // Each tile adds a leading space: connectID 2 at row 3, column 4 becomes " 2(3x4)". Null
        // tiles are left out.
        line += fmt::format(" {}({}x{})", tile->connectID(), tile->r(), tile->c());
    }
    return line;
}

void Solver::echo(const std::string& p_line) const { *m_services.out << p_line << '\n' << std::flush; }

void Solver::echoInfo() const {
    // Printed before the coming move is made, so it covers the earlier moves only; the first one
    // shows 0 moves.
    const std::string text = summary(false, m_totalMoves, m_totalDamage, (now() - m_startTime) / MS_PER_S);
    *m_services.out << text << std::flush;
    if (core::Switches::isGRAPHIC_ON) core::ErrorScreen::showInfo(text);
}

// Without a clock every time is 0, and so is every reported duration.
double Solver::now() const { return m_services.clock != nullptr ? m_services.clock->milliseconds() : 0; }

void Solver::_destroy() {
    // A second start replaces this solver: its game goes with it, before its level.
    m_game = nullptr;
    m_level = nullptr;
    base::Object::_destroy();
}

}  // namespace game
