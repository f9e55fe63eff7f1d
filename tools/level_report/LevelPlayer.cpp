#include "LevelPlayer.h"

#include "ChainChoice.h"

#include <cstdio>
#include "base/Random.h"
#include "base/Tween.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/boosts/BoostBase.h"
#include "game/grid/Grid.h"
#include "game/grid/GridSnake.h"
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
            reportHang(p_level->id_def(), p_seed, "the board never opened");
            break;
        }
        if (m_game->finished()) break;
        auto* input = dynamic_cast<game::PlayerInput*>(&m_game->playerInput());
        // A chain held before the first press makes the board refuse every one.
        if (input != nullptr && input->snake().size() > 0) {
            outcome.result = "hang";
            reportHang(p_level->id_def(), p_seed, "a chain is held before the first press");
            break;
        }
        const std::vector<game::GridTilePtr> chain =
            input != nullptr ? ChainChoice::choose(*input, m_game->level()) : std::vector<game::GridTilePtr>{};
        // An open board without a chain the level takes is a stuck board too.
        if (chain.size() < static_cast<std::size_t>(game::PlayerInput::SHORTEST_SENT)) {
            outcome.result = game::Game::RESULT_FAIL_STUCK;
            break;
        }
        // A boost on the chain may recolour tiles further along it as it joins; a
        // player then draws on from what the board took, the chain from its other
        // end (the boost joining last), or another chain, as here the longest of
        // each colour.
        bool sent = sendEitherWay(*input, chain);
        for (int colour = ChainChoice::FIRST_COLOUR; !sent && colour <= ChainChoice::LAST_COLOUR; ++colour) {
            sent = sendEitherWay(*input, input->findLongestTrail(colour));
        }
        // The same board would refuse the same chains again: nothing can be played on it.
        if (!sent) {
            outcome.result = game::Game::RESULT_FAIL_STUCK;
            break;
        }
        ++outcome.movesMade;
    }
    if (outcome.result.empty()) outcome.result = m_game->finished() ? m_game->result() : "hang";
    if (outcome.result == "hang" && outcome.movesMade >= MOVE_LIMIT) {
        reportHang(p_level->id_def(), p_seed, "no move was taken");
    }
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

bool LevelPlayer::send(game::PlayerInput& p_input, const std::vector<game::GridTilePtr>& p_chain) {
    if (p_chain.size() < static_cast<std::size_t>(game::PlayerInput::SHORTEST_SENT)) return false;
    const auto held = [&p_input] { return p_input.snake().size(); };
    for (const game::GridTilePtr& tile : p_chain) {
        const std::size_t before = held();
        p_input.onMouseDown(tile->icon_x(), tile->icon_y());
        if (held() <= before) break;
    }
    // A chain cut short draws on through any neighbour the board still takes.
    while (held() > 0 && held() < static_cast<std::size_t>(game::PlayerInput::SHORTEST_SENT)) {
        const game::GridTilePtr next = nextTile(p_input);
        if (!next) break;
        const std::size_t before = held();
        p_input.onMouseDown(next->icon_x(), next->icon_y());
        if (held() <= before) break;
    }
    const bool sending = held() >= static_cast<std::size_t>(game::PlayerInput::SHORTEST_SENT);
    // A chain still below the shortest move is rolled back by its release.
    p_input.onMouseUp(0, 0);
    return sending;
}

bool LevelPlayer::sendEitherWay(game::PlayerInput& p_input, const std::vector<game::GridTilePtr>& p_chain) {
    return send(p_input, p_chain) || send(p_input, std::vector<game::GridTilePtr>(p_chain.rbegin(), p_chain.rend()));
}

game::GridTilePtr LevelPlayer::nextTile(game::PlayerInput& p_input) {
    const game::GridTilePtr head = p_input.snake().getLastTile();
    if (!head) return nullptr;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const game::GridTilePtr tile =
                p_input.grid().getTileOnPosition(head->r() + dr, head->c() + dc, p_input.chainColour());
            if (tile && !game::BoostBase::isRewardOrBox(*tile) && p_input.canAddToSnake(*tile)) return tile;
        }
    }
    return nullptr;
}

bool LevelPlayer::boardAtRest() const {
    auto* input = dynamic_cast<game::PlayerInput*>(&m_game->playerInput());
    if (input == nullptr) return true;
    for (const auto& row : input->grid().grid()) {
        for (const game::GridTilePtr& tile : row) {
            if (tile && tile->tween()) return false;
        }
    }
    return true;
}

bool LevelPlayer::settle() {
    for (int tick = 0; tick < SETTLE_TICKS; ++tick) {
        // A player presses tiles where they come to rest, not while a shuffle still swaps them.
        if (m_game->finished() || (!m_game->locked() && boardAtRest())) return true;
        m_game->onTick(TICK_MS);
        // The library's tweens run on the frame's time, as the program's frame advances them.
        base::TweenClock::shared().advance(TICK_MS / MS_PER_S);
    }
    return m_game->finished() || (!m_game->locked() && boardAtRest());
}

void LevelPlayer::reportHang(int p_level, std::uint64_t p_seed, const char* p_why) const {
    std::fprintf(stderr, "hang: level %d seed %llu, %s, %d moves left: %s\n", p_level,
                 static_cast<unsigned long long>(p_seed), p_why, m_level->current_moves(),
                 m_game->describeLock().c_str());
    // A tile drawn away from its cell takes no press where the player sees it.
    const auto* input = dynamic_cast<const game::PlayerInput*>(&m_game->playerInput());
    if (input == nullptr) return;
    std::fprintf(stderr, "  refill stepping %d, time to refill %d\n", input->refill().tween(),
                 input->refill().timeToGenerate());
    for (const auto& row : const_cast<game::PlayerInput*>(input)->grid().grid()) {
        for (const game::GridTilePtr& tile : row) {
            if (!tile ||
                (tile->icon_x() == game::Grid::cellX(tile->c()) && tile->icon_y() == game::Grid::cellY(tile->r()))) {
                continue;
            }
            std::fprintf(stderr, "  tile %d,%d drawn at %.0f,%.0f, its cell at %.0f,%.0f%s\n", tile->r(), tile->c(),
                         tile->icon_x(), tile->icon_y(), game::Grid::cellX(tile->c()), game::Grid::cellY(tile->r()),
                         tile->tween() ? ", moving" : "");
        }
    }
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
