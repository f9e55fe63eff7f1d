// The refill half of the player input: the two refill phases of a turn, the
// check for a move left with its one shuffle, and the paths of the hint trail.
#include <algorithm>

#include "core/Debug.h"
#include "core/Switches.h"
#include "core/utils/MathUtil.h"
#include "game/GameTurn.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"
#include "game/grid/match/Matches.h"
#include "game/iGameLevel.h"
#include "game/input/PlayerInput.h"
#include "game/input/iPlayerInputHost.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressBoost.h"

namespace game {

namespace {

// A planning tile's colour that joins no path; every other planning tile shares one.
constexpr int NO_PATH = -1;
constexpr int ANY_PATH = 1;
// Written by shuffleRandom for a cell that holds no tile and so has no colour number to keep.
constexpr const char* CHOSEN_BY_GENERATOR = "r";

// Compares positions, not pointers: the paths come from the planning grids, whose tiles are not
// the ones on the board.
bool onPath(const std::vector<GridTilePtr>& p_path, int p_r, int p_c) {
    return std::any_of(p_path.begin(), p_path.end(),
                       [&](const GridTilePtr& p_tile) { return p_tile->r() == p_r && p_tile->c() == p_c; });
}

}  // namespace

// Starts a refill once for each Generate state, since generateGrid moves the state on to
// Generating.
void PlayerInput::onTick(int) {
    if (!m_destroyed && m_state == State::Generate) startFirstRefill();
}

// Opens a new generation. The step number rises first because the refill, the tutorial check and
// lastRefillOfCycle read it. Step 1 builds the board from the level's own definition and boosts;
// later steps pass none and let the generator fill the gaps.
void PlayerInput::startFirstRefill() {
    hideTrail();
    if (core::Switches::isGRAPHIC_ON && m_services.containers != nullptr) m_services.containers->hideBlack();
    GameTurn& turn = *m_services.gameTurn;
    ++turn.generateStep;
    if (turn.generateStep == 1) {
        m_grid->setTweenSpeed(FIRST_BOARD_TICKS_PER_CELL);
    } else {
        m_grid->setTweenSpeed(TICKS_PER_CELL);
        if (m_services.progress != nullptr) {
            ProgressRewards& rewards = m_services.progress->rewards();
            // Counts down once per generation after the first board and stops at 0: 2 becomes 1,
            // then 0, and stays there.
            if (rewards.moves_to_gem() > 0) rewards.setMoves_to_gem(rewards.moves_to_gem() - 1);
        }
    }
    m_generatingPhase = Phase::First;
    if (turn.generateStep == 1) {
        const BoostGrid boosts = levelBoosts();
        generateGrid(&m_grid->gridDefinition(), &boosts);
    } else {
        generateGrid(nullptr, nullptr);
    }
    // Without graphics no animation ends the refill, so it is run to its end here.
    if (!m_destroyed && !core::Switches::isGRAPHIC_ON) m_refill->generateWithoutAnimation();
}

// Leaves generateStep alone, so this refill shares its number with the one that opened the turn.
void PlayerInput::generateGrid() {
    generateGrid(nullptr, nullptr);
    if (!m_destroyed && !core::Switches::isGRAPHIC_ON) m_refill->generateWithoutAnimation();
}

// Entries that are null or lie outside the board are dropped, which keeps the indexing in range.
// If two share a cell, the later one wins.
BoostGrid PlayerInput::levelBoosts() const {
    BoostGrid boosts{};
    for (const auto& placed : m_services.level->definition().boosts()) {
        if (placed && !GridObstaclesChecker::outside(placed->r, placed->c)) boosts[placed->r][placed->c] = placed;
    }
    return boosts;
}

// Only marks the state; the next onTick starts the refill. The tiles and obstacles get back the
// full opacity that the release of the chain took from them.
void PlayerInput::setGenerateState() {
    if (m_services.host != nullptr) m_services.host->resetPlayerUnits(true);
    m_state = State::Generate;
    core::Debug::debug("Player input, START GENERATE");
    setAlpha(1, 0, true);
}

// Plans where tiles fall and which are new, links the plan's neighbours, and lets the generator
// decide the new tiles. Without graphics the plan is then made real at once, before the refill is
// prepared. The end is reported later through onGeneratingFinished.
TileGrid PlayerInput::generateGrid(const LevelDefinition::Grid* p_definition, const BoostGrid* p_boosts) {
    core::Debug::info("Player input, START GENERATING");
    m_state = State::Generating;
    std::vector<GridTilePtr> newTiles;
    const bool graphics = core::Switches::isGRAPHIC_ON;
    TileGrid plan = graphics ? m_refill->calculatePositions(newTiles, p_definition)
                             : m_refill->calculatePositionsWithoutGraphic(newTiles, p_definition);
    Matches::fillNeighbors(plan);
    std::vector<GridTilePtr> tiles = m_generator->generate(*m_services.level, &plan, newTiles, p_definition, p_boosts);
    if (!graphics) m_refill->realizePlan(tiles);
    m_refill->prepareGenerate(true, tiles);
    // Holds for a regenerated first board as well, because a shuffle does not raise the step.
    if (m_services.gameTurn->generateStep == 1) m_refill->setTimeToGenerate(FIRST_BOARD_WAIT_MS);
    return plan;
}

// For a paid move at step 5 the first refill gives false, so a board without a move is not yet
// reported stuck; the second refill may still open one.
bool PlayerInput::lastRefillOfCycle() const {
    // Input opens after the first board, after a turn's second refill and after
    // the first refill of a move that cost no turn.
    return m_generatingPhase == Phase::Second || !m_moveCostsTurn || m_services.gameTurn->generateStep == 1;
}

// m_shuffleCount allows one shuffle per check. At 0 a board without a move is shuffled and the
// count becomes 1; the check that follows the shuffle then takes the else branch whatever it
// finds, and sets the count back to 0. A shuffle that finds no path returns false, and the code
// goes on to waiting.
void PlayerInput::onGeneratingFinished() {
    if (m_destroyed) return;
    GameTurn& turn = *m_services.gameTurn;
    const bool ok = m_generator->onGeneratingFinished(*m_services.level, m_shuffleCount);
    if (!ok && m_shuffleCount < 1) {
        m_shuffleCount = 1;
        turn.shuffleMode = true;
        playFx(SOUND_SHUFFLE);
        // A swap checks again at once and a regeneration when it has refilled:
        // that check reports.
        if (shuffle() || m_destroyed) return;
    } else {
        // Still no move after the one shuffle: when the player would get the
        // board now, the level is stuck.
        if (!ok && lastRefillOfCycle()) signalOnShuffle.dispatch(true);
        if (m_destroyed) return;
        turn.shuffleMode = false;
        m_shuffleCount = 0;
    }
    core::Debug::info("Player input, START WAITING");
    // Set before the signal so that listeners find the input waiting. The refill's own flag falls
    // only afterwards, so generating() can still be true while they run.
    m_state = State::Waiting;
    signalOnGeneratingFinished.dispatch();
    if (!m_destroyed) m_refill->setGenerating(false);
}

TileGrid PlayerInput::createDummyGrid(bool p_swapMode) {
    TileGrid dummies{};
    const TileGrid& cells = m_grid->grid();
    for (int r = 0; r < Grid::HEIGHT; ++r) {
        for (int c = 0; c < Grid::WIDTH; ++c) {
            const GridTilePtr& tile = cells[r][c];
            if (!tile || tile->isTotal()) continue;
            const bool boosted = tile->boost() != nullptr || tile->boostInstance() != nullptr;
            const bool unusable = (!p_swapMode && boosted) || tile->obstacle() != nullptr ||
                                  tile->type() == GridItem::TYPE_REWARD || tile->type() == GridItem::TYPE_BOX;
            m_refill->generateDummyItem(r, c, dummies, 0, unusable ? NO_PATH : ANY_PATH, GridItem::TYPE_ARMY, false);
        }
    }
    Matches::fillNeighbors(dummies);
    return dummies;
}

// True for a boost the level placed on this cell that still has its placed colour. A boost
// elsewhere, or one of another colour, may be moved by a swap.
bool PlayerInput::fixedBoostCell(int p_r, int p_c) const {
    const GridTilePtr& tile = m_grid->grid()[p_r][p_c];
    if (!tile || (tile->boost() == nullptr && tile->boostInstance() == nullptr)) return false;
    for (const auto& placed : m_services.level->definition().boosts()) {
        if (placed && placed->r == p_r && placed->c == p_c && tile->connectID() == placed->getColorID()) return true;
    }
    return false;
}

// The path cells that can end up in p_colour. A fixed boost of another colour can be neither
// swapped nor recoloured, so its cell is lost to the path.
std::vector<PlayerInput::Cell> PlayerInput::excludeBoosts(const std::vector<GridTilePtr>& p_path, int p_colour) const {
    std::vector<Cell> kept;
    for (const GridTilePtr& step : p_path) {
        const int r = step->r();
        const int c = step->c();
        if (fixedBoostCell(r, c) && m_grid->grid()[r][c]->connectID() != p_colour) continue;
        kept.push_back({r, c});
    }
    return kept;
}

// The path cells that still need a tile swapped in. On a path of three with one tile already in
// p_colour, two remain.
std::vector<PlayerInput::Cell> PlayerInput::excludeColorAndBoost(const std::vector<GridTilePtr>& p_path,
                                                                 int p_colour) const {
    std::vector<Cell> need;
    for (const GridTilePtr& step : p_path) {
        const int r = step->r();
        const int c = step->c();
        const GridTilePtr& tile = m_grid->grid()[r][c];
        if ((tile && tile->connectID() == p_colour) || fixedBoostCell(r, c)) continue;
        need.push_back({r, c});
    }
    return need;
}

// A tile on the path is already counted there, and taking it would open a new gap; a fixed boost
// has to stay on its cell.
std::vector<GridTilePtr> PlayerInput::excludeUnswappableCandidates(const std::vector<GridTilePtr>& p_candidates,
                                                                   const std::vector<GridTilePtr>& p_path) const {
    std::vector<GridTilePtr> kept;
    for (const GridTilePtr& tile : p_candidates) {
        if (onPath(p_path, tile->r(), tile->c()) || fixedBoostCell(tile->r(), tile->c())) continue;
        kept.push_back(tile);
    }
    return kept;
}

// Prefers moving existing tiles onto a path over regenerating the board. With a minimum of 3 and a
// path of three cells, one already in the tried colour, the swap needs two more such tiles off the
// path; with just one, the next colour is tried. When no colour serves, the other path is given a
// random army colour instead.
bool PlayerInput::shuffle() {
    const LevelDefinition& definition = m_services.level->definition();
    GridOperations operations(*m_grid);
    auto finder = base::makeOwned<Matches>(definition.min_weak(), definition.min_strong());
    const GridObstaclesChecker* checker = &m_grid->obstaclesChecker();
    const TileGrid swapGrid = createDummyGrid(true);
    const TileGrid randomGrid = createDummyGrid(false);
    const std::vector<GridTilePtr> swapPath = finder->findWeak(swapGrid, checker);
    const std::vector<GridTilePtr> randomPath = finder->findWeak(randomGrid, checker);
    finder = nullptr;

    std::vector<int> tried;
    bool swapMode = false;
    int colour = 0;
    std::vector<Cell> need;
    std::vector<GridTilePtr> candidates;
    for (;;) {
        // Each colour that fails joins the tried list, and 0 says that none is left, which ends
        // the loop.
        colour = operations.getColorCandidate(tried);
        if (colour == 0) {
            colour = m_services.level->getRandomArmy();
            break;
        }
        if (static_cast<int>(excludeBoosts(swapPath, colour).size()) >= definition.min_weak()) {
            need = excludeColorAndBoost(swapPath, colour);
            candidates = excludeUnswappableCandidates(operations.getColorCandidates(colour), swapPath);
            if (candidates.size() >= need.size()) {
                swapMode = true;
                break;
            }
        }
        tried.push_back(colour);
    }
    const std::vector<GridTilePtr>& path = swapMode ? swapPath : randomPath;
    const bool stuck = path.empty();
    if (stuck) {
        core::Debug::debug("FAILED koniec hry");
    } else if (swapMode) {
        doSwap(candidates, need);
        // A swap starts no refill, so nothing else would report its end. This nested call checks
        // the board again and sets the state to waiting; its signals may destroy this object,
        // hence the test below.
        onGeneratingFinished();
    } else {
        shuffleRandom(path, colour);
    }
    if (!m_destroyed) signalOnShuffle.dispatch(stuck);
    return !stuck;
}

// Needed cells lie on the path and candidates off it, so no swap undoes an earlier one. Spare
// candidates stay where they are.
void PlayerInput::doSwap(const std::vector<GridTilePtr>& p_candidates, const std::vector<Cell>& p_need) {
    for (std::size_t i = 0; i < p_need.size() && i < p_candidates.size(); ++i) {
        // A copy of the pointer, not a reference into the grid, whose cells the swap changes.
        const GridTilePtr onCell = m_grid->grid()[p_need[i].r][p_need[i].c];
        m_grid->swap(onCell, p_candidates[i], true);
    }
}

// Writes the present board down as a definition, changes the path's cells in it and builds the
// board anew from that. Both copies must be complete before the reset clears the tiles they are
// read from.
void PlayerInput::shuffleRandom(const std::vector<GridTilePtr>& p_path, int p_colour) {
    LevelDefinition::Grid definition;
    BoostGrid boosts{};
    const TileGrid& cells = m_grid->grid();
    for (int r = 0; r < Grid::HEIGHT; ++r) {
        for (int c = 0; c < Grid::WIDTH; ++c) {
            const GridTilePtr& tile = cells[r][c];
            definition[r][c] = tile ? std::to_string(tile->connectID()) : CHOSEN_BY_GENERATOR;
            if (tile && tile->item() != nullptr) {
                // A boost active on the board is wrapped in a new ProgressBoost so that its
                // instance carries over; otherwise the item's boost definition is passed on.
                if (BoostInGrid* boost = tile->boost()) {
                    boosts[r][c] = std::make_shared<ProgressBoost>(boost->boostInstance());
                } else {
                    boosts[r][c] = tile->item()->boostDefinitionPtr();
                }
            }
        }
    }
    // Comes after the loop so that it overrides the colours noted there. With colour 4 and a path
    // over (2, 3), (2, 4) and (2, 5), those three cells read 4 and the others keep their own.
    for (const GridTilePtr& step : p_path) definition[step->r()][step->c()] = std::to_string(p_colour);
    GridOperations(*m_grid).reset();
    generateGrid(&definition, &boosts);
    if (!m_destroyed && !core::Switches::isGRAPHIC_ON) m_refill->generateWithoutAnimation();
}

std::vector<GridTilePtr> PlayerInput::findTrail(int p_connectID) {
    const LevelDefinition& definition = m_services.level->definition();
    // The neighbour links are renewed on each search, as tiles may have moved since the last one.
    Matches::fillNeighbors(m_grid->grid());
    auto finder = base::makeOwned<Matches>(definition.min_weak(), definition.min_strong());
    return finder->findWeak(m_grid->grid(), &m_grid->obstaclesChecker(), p_connectID);
}

std::vector<GridTilePtr> PlayerInput::findLongestTrail(int p_connectID) {
    const LevelDefinition& definition = m_services.level->definition();
    Matches::fillNeighbors(m_grid->grid());
    auto finder = base::makeOwned<Matches>(definition.min_weak(), definition.min_strong());
    return finder->findLong(m_grid->grid(), &m_grid->obstaclesChecker(), p_connectID);
}

bool PlayerInput::existTrail(int p_connectID) { return !findTrail(p_connectID).empty(); }

// Without a path nothing changes, and a trail already running goes on. The timers get weak
// pointers, so they do not keep tiles alive; m_trail holds the strong ones that hideTrail needs.
void PlayerInput::showTrail(int p_connectID) {
    std::vector<GridTilePtr> path = findTrail(p_connectID);
    if (path.empty()) return;
    m_tweens->stopAll();
    m_trail = std::move(path);
    std::vector<std::weak_ptr<GridTile>> steps(m_trail.begin(), m_trail.end());
    m_tweens->addActuator(TRAIL_FIRST_S)->onComplete(this, &PlayerInput::jumpPass, steps);
}

// One round of the hint: for four tiles the jumps come after 0, 0.5, 1 and 1.5 seconds. The round
// then schedules itself again after a random wait. The path is taken by value, so it stays valid
// when stopAll drops the timer that carried it.
void PlayerInput::jumpPass(std::vector<std::weak_ptr<GridTile>> p_path) {
    m_tweens->stopAll();
    for (std::size_t k = 0; k < p_path.size(); ++k) {
        m_tweens->addActuator(TRAIL_STEP_S * static_cast<double>(k))
            ->onComplete(this, &PlayerInput::jumpTile, p_path[k]);
    }
    if (m_trail.empty()) return;
    const int wait = core::MathUtil::intervalRandomInt(TRAIL_REPEAT_MIN_S, TRAIL_REPEAT_MAX_S);
    m_tweens->addActuator(wait)->onComplete(this, &PlayerInput::jumpPass, p_path);
}

void PlayerInput::jumpTile(std::weak_ptr<GridTile> p_tile) {
    // While the pointer is down the jumps are skipped but the timers run on, so the hint resumes
    // by itself after the release.
    if (!m_visibleTrail) return;
    const GridTilePtr tile = p_tile.lock();
    if (tile && tile->item() != nullptr) tile->item()->showJumpAnimation();
}

// Clearing the trail and stopping the timers belong together: the timers hold their own copy of
// the path and would go on making its tiles jump.
void PlayerInput::hideTrail() {
    for (const GridTilePtr& tile : m_trail) {
        if (tile) tile->resetJumpAnimation();
    }
    m_trail.clear();
    if (m_tweens) m_tweens->stopAll();
}

void PlayerInput::onEnemyOrdersFinished() {
    GridOperations(*m_grid).onEnemyOrdersFinished();
    // Cleared here too, so a flag that no release has used up does not swallow a chain of the next
    // turn.
    powerUpArmy = false;
}

}  // namespace game
