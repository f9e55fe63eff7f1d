#include "LevelPlayer.h"

#include "ChainChoice.h"
#include "base/Random.h"
#include "base/Tween.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/grid/Grid.h"
#include "game/iSimulationSystem.h"
#include "game/input/PlayerInput.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressLevels.h"
#include "game/progress/ProgressResources.h"

namespace report {

namespace {
constexpr double MS_PER_S = 1000;
}

LevelPlayer::LevelPlayer(game::DefinitionsSystem& p_definitions, game::Progress& p_progress)
    : m_definitions(p_definitions), m_progress(p_progress) {
    // The board's metrics, as the game system sets them for the device's screen.
    game::Grid::onResize(m_screen);
}

LevelPlayer::~LevelPlayer() { end(); }

LevelPlayer::Outcome LevelPlayer::play(const std::shared_ptr<game::LevelDefinition>& p_level, std::uint64_t p_seed) {
    base::Random::shared().seed(p_seed);
    start(p_level);
    Outcome outcome;
    if (!m_game) {
        outcome.result = "hang";
        return outcome;
    }
    while (outcome.movesMade < MOVE_LIMIT) {
        if (!settle()) {
            outcome.result = "hang";
            break;
        }
        if (m_game->finished()) break;
        auto* input = dynamic_cast<game::PlayerInput*>(&m_game->playerInput());
        const std::vector<game::GridTilePtr> chain =
            input != nullptr ? ChainChoice::choose(*input, m_game->level()) : std::vector<game::GridTilePtr>{};
        // An open board without a chain the level takes is a stuck board too.
        if (chain.size() < static_cast<std::size_t>(game::PlayerInput::SHORTEST_SENT)) {
            outcome.result = game::Game::RESULT_FAIL_STUCK;
            break;
        }
        for (const game::GridTilePtr& tile : chain) m_game->playerInput().onMouseDown(tile->icon_x(), tile->icon_y());
        m_game->playerInput().onMouseUp(chain.back()->icon_x(), chain.back()->icon_y());
        ++outcome.movesMade;
    }
    if (outcome.result.empty()) outcome.result = m_game->finished() ? m_game->result() : "hang";
    outcome.movesLeft = m_movesAtWin;
    end();
    return outcome;
}

void LevelPlayer::start(const std::shared_ptr<game::LevelDefinition>& p_level) {
    end();
    game::ProgressLevel* record = m_progress.levels().getLevel(p_level->id_def());
    if (record == nullptr) return;
    m_level = base::makeOwned<game::GameLevel>(p_level, *record, m_progress);
    m_level->initConditions();
    // The first boost of every doctor, as the solver chooses.
    m_level->setBoosts(std::vector<int>(game::GameLevel::DOCTORS, 1));
    // One layer tree an attempt, as the level screen makes it; nothing in it is drawn.
    m_containers = base::makeOwned<game::GraphicContainers>(m_render, nullptr, nullptr);
    m_game = base::makeOwned<game::Game>();
    game::Game::Setup setup;
    setup.context.screen = &m_screen;
    setup.context.renderSystem = &m_render;
    setup.context.definitions = &m_definitions;
    setup.context.progress = &m_progress;
    setup.context.level = m_level.get();
    setup.context.containers = m_containers.get();
    setup.parts = &m_parts;
    m_game->initialize(setup);
    m_game->signalOnMovesOffered.add(this, &LevelPlayer::onMovesOffered);
    m_game->signalOnLevelCompleted.add(this, &LevelPlayer::onLevelCompleted);
    m_level->setCurrent_moves(m_level->moves());
    m_movesAtWin = 0;
}

bool LevelPlayer::settle() {
    for (int tick = 0; tick < SETTLE_TICKS; ++tick) {
        if (m_game->finished() || !m_game->locked()) return true;
        m_game->onTick(TICK_MS);
        // The library's tweens run on the frame's time, as the program's frame advances them.
        base::TweenClock::shared().advance(TICK_MS / MS_PER_S);
    }
    return m_game->finished() || !m_game->locked();
}

void LevelPlayer::onMovesOffered() {
    if (m_game) m_game->movesNotBought();
}

void LevelPlayer::onLevelCompleted() {
    if (m_level) m_movesAtWin = m_level->current_moves();
}

void LevelPlayer::end() {
    if (m_game) {
        m_game->signalOnMovesOffered.remove(this, &LevelPlayer::onMovesOffered);
        m_game->signalOnLevelCompleted.remove(this, &LevelPlayer::onLevelCompleted);
    }
    // The game goes before the level it plays; what it collected is dropped.
    m_game = nullptr;
    if (m_level) m_progress.resources().flushCollected(m_level->id(), false);
    m_level = nullptr;
    m_containers = nullptr;
    base::Reaper::collect();
    game::iSimulationSystem::RUNNING = false;
}

}  // namespace report
