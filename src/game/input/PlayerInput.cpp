/*
 * Turns pointer positions into a chain of connected tiles and carries that chain through preview,
 * cancel or release. A press or drag finds a cell, asks the chain and the board whether its tile
 * may join or the head may leave, and then reports the new chain to the host for a damage preview.
 * Letting go sends the chain through the emitter into battle, or rolls it back. The chain's colour
 * id, the placing flag and the state gate each step: presses count only while waiting for input.
 * Signals may destroy this object, so work that follows them checks for that first.
 */
#include "game/input/PlayerInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Maths.h"
#include "core/Debug.h"
#include "core/Switches.h"
#include "core/render/iScreen.h"
#include "game/GameTurn.h"
#include "game/boosts/BoostBase.h"
#include "game/boosts/BoostFactory.h"
#include "game/boosts/BoostGraphics.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"
#include "game/grid/GridSnakeChecker.h"
#include "game/grid/generators/GridGeneratorDDA.h"
#include "game/grid/generators/GridGeneratorDDAPredictive.h"
#include "game/grid/generators/GridGeneratorWeakStrong.h"
#include "game/iGameLevel.h"
#include "game/iSimulationSystem.h"
#include "game/input/TutorialBoard.h"
#include "game/input/iPlayerInputHost.h"
#include "game/progress/Progress.h"

namespace game {

namespace {

// Cell centres lie on multiples of the tile size, so this rounds to the closest centre, halves
// upwards. 2.4 tiles gives 2, 2.5 gives 3 and -0.6 gives -1; the floor keeps negative positions
// from being pulled towards 0 by the cast.
int nearestCell(double p_value) { return static_cast<int>(std::floor(p_value / Grid::tileSize + 0.5)); }

}  // namespace

PlayerInput::PlayerInput() = default;
// Defined here, where BoostFactory is a complete type; the header only declares it, and a
// unique_ptr cannot delete an incomplete type.
PlayerInput::~PlayerInput() = default;

// The order matters: the refill and the emitter are built on the grid, and the refill also takes a
// raw pointer to the boost factory, so both must exist before it. Progress, containers and the
// stream may each be missing. The level, the turn and the definitions are dereferenced without a
// check.
void PlayerInput::initialize(const Services& p_services, std::unique_ptr<iStreamEffect> p_stream) {
    m_services = p_services;
    // Done before the grid and the boost factory receive the bag, so that they are built with the
    // same turn state as this class.
    m_services.grid.gameTurn = p_services.gameTurn;
    iGameLevel& level = *m_services.level;
    const GraphicContainers& layers = m_services.containers != nullptr ? *m_services.containers : m_noLayers;
    m_grid = base::Owned<Grid>(new Grid(level, layers, m_services.grid, *m_services.definitions));
    m_boosts = std::make_unique<BoostFactory>(*m_services.gameTurn, level, m_services.grid, layers);
    m_refill = base::makeOwned<GridRefill>(*m_grid, m_boosts.get());
    GridTileEmitter::Services release;
    release.progress = m_services.progress != nullptr ? &m_services.progress->resources() : nullptr;
    release.flying = m_services.flying;
    release.units = m_services.units;
    release.attackX = m_services.attackX;
    release.attackY = m_services.attackY;
    m_emitter = base::makeOwned<GridTileEmitter>(*m_grid, level, *m_services.definitions, release);
    m_refill->setEmitter(m_emitter.get());
    m_emitter->signalOnTransfer.add(this, &PlayerInput::onTransfer);
    m_grid->signalOnGeneratingFinished.add(this, &PlayerInput::onGeneratingFinished);
    m_actuators = base::makeOwned<core::Actuators>();
    m_tweens = base::makeOwned<core::Actuators>();
    m_state = State::Generate;
    m_id_def = 0;
    m_shuffleCount = 0;
    m_visibleTrail = true;
    m_stream = std::move(p_stream);
    if (m_stream && layers.containerBelowTiles != nullptr && m_stream->container() != nullptr) {
        layers.containerBelowTiles->add(m_stream->container());
    }
    GameTurn& turn = *m_services.gameTurn;
    const DefinitionsSystem& definitions = *m_services.definitions;
    // Selects the colour generator: 0 takes the weak-strong one, the only one given the progress
    // rewards, 1 takes the DDA one, and any other value the predictive one.
    if (ConfigDefinition::DDA == 0) {
        ProgressRewards* rewards = m_services.progress != nullptr ? &m_services.progress->rewards() : nullptr;
        m_generator = base::makeOwned<GridGeneratorWeakStrong>(*m_grid, turn, rewards, definitions, this);
    } else if (ConfigDefinition::DDA == 1) {
        m_generator = base::makeOwned<GridGeneratorDDA>(*m_grid, turn, definitions, this);
    } else {
        m_generator = base::makeOwned<GridGeneratorDDAPredictive>(*m_grid, turn, definitions, this);
    }
}

void PlayerInput::playFx(const std::string& p_id, bool p_allowMultiple) const {
    if (m_services.grid.sounds != nullptr) m_services.grid.sounds->playFx(p_id, 1, p_allowMultiple);
}

// The stream is drawn without the screen's vertical game offset, so it is taken off here; with no
// screen the value passes unchanged.
double PlayerInput::streamY(double p_y) const {
    return p_y - (m_services.grid.screen != nullptr ? m_services.grid.screen->gameOffsetY() : 0);
}

void PlayerInput::setAlpha(double p_value, int p_id, bool p_withObstacles) {
    GridOperations(*m_grid).setAlpha(p_value, p_id, p_withObstacles);
}

// The test of the board for one tile, used both for joining and for stepping back. A null p_last
// means the chain has no tile yet. The head itself is refused, so holding the pointer still on it
// changes nothing.
bool PlayerInput::canAdd(const GridTile& p_tile, const GridTile* p_last) const {
    if (m_grid->isTileLocked(p_tile.r(), p_tile.c()) || p_tile.isTotal()) return false;
    if (p_last == &p_tile) return false;
    return GridSnakeChecker(&m_grid->obstaclesChecker()).canConnect(p_last, &p_tile);
}

// Both sides must agree: the chain by its own rule, and the board by lock, cover and connection
// from the last tile. An empty chain has no rule to ask, so the board alone decides.
bool PlayerInput::canAddToSnake(const GridTile& p_tile) const {
    const GridSnake& chain = snake();
    if (chain.size() == 0) return canAdd(p_tile, nullptr);
    const GridTilePtr last = chain.getLastTile();
    return chain.canAdd(p_tile) && canAdd(p_tile, last.get());
}

// canAdd cannot tell this case apart, since it refuses a fully covered tile for that reason alone.
// The lock and the chain's rule are therefore asked directly, and a tile refused for one of those
// does not count as refused by its cage.
bool PlayerInput::refusedByCage(const GridTile& p_tile) const {
    if (!p_tile.isType(ObstacleDefinition::TYPE_JAIL) || !p_tile.isTotal()) return false;
    if (m_grid->isTileLocked(p_tile.r(), p_tile.c())) return false;
    const GridSnake& chain = snake();
    return chain.size() == 0 || chain.canAdd(p_tile);
}

// A drag repeats the press for each move, so the cell is remembered to keep the cage from rattling
// again on every one. onMouseDown forgets it once the pointer is on another cell, and onMouseUp on
// release.
void PlayerInput::rattleRefused(const GridTilePtr& p_tile, int p_r, int p_c) {
    if (!refusedByCage(*p_tile)) return;
    if (m_rattledCell && m_rattledCell->r == p_r && m_rattledCell->c == p_c) return;
    m_rattledCell = Cell{p_r, p_c};
    p_tile->rattle();
}

// p_tile is the tile the pointer goes back to, not the one that leaves: addToSnake then takes the
// last tile off the chain.
bool PlayerInput::canRemoveFromSnake(const GridTile& p_tile) const {
    const GridSnake& chain = snake();
    return chain.canRemove(p_tile) && canAdd(p_tile, chain.getLastTile().get());
}

// p_force skips the joining rules but not the check for a tile already in the chain, so a forced
// call on such a tile can still step back. The result is -1 with a null tile if the chain had
// nothing to give up, which is why callers test the tile too.
PlayerInput::SnakeChange PlayerInput::addToSnake(const GridTilePtr& p_tile, bool p_force) {
    if (!p_tile) return {};
    GridSnake& chain = snake();
    if (!chain.contains(p_tile.get()) && (p_force || canAddToSnake(*p_tile))) {
        chain.add(p_tile);
        p_tile->setAlpha(1);
        p_tile->setScale(GridTile::SELECTED_SCALE);
        p_tile->showShineAnimation();
        return {1, p_tile};
    }
    if (canRemoveFromSnake(*p_tile)) {
        const GridTilePtr removed = chain.removeLast();
        if (removed) {
            removed->setAlpha(1);
            removed->setScale(1);
        }
        return {-1, removed};
    }
    return {};
}

// A level and step without a tutorial board allow every cell. A board marked for the first press
// only restricts the start of a chain, since m_id_def stops being 0 once a colour is chosen.
bool PlayerInput::tutorialAllows(int p_r, int p_c) const {
    // The solver plays tutorial levels without their tutorial.
    if (core::Switches::isSOLVER) return true;
    const int level = m_services.level->definition().id_def();
    const int step = m_services.gameTurn->generateStep;
    const TutorialBoard* board = TutorialBoard::find(level, step);
    if (board == nullptr || (board->firstPressOnly && m_id_def != 0)) return true;
    return std::find(board->cells.begin(), board->cells.end(), std::make_pair(p_r, p_c)) != board->cells.end();
}

// Looks at the three neighbours on the side of the cell the pointer leans to. p_quadrant must be 1
// to 4, as it indexes the table after subtracting 1. For cell (4, 5) and quadrant 2 the rows run
// from 3 to 4 and the columns from 5 to 6, which leaves (3, 5), (3, 6) and (4, 6). m_mode is a
// second result, telling the caller which cooldown to start.
GridTilePtr PlayerInput::getCandidate(int p_r, int p_c, int p_quadrant) {
    static constexpr int OFFSETS[4][2] = {{-1, -1}, {-1, 0}, {0, -1}, {0, 0}};
    const int a = OFFSETS[p_quadrant - 1][0];
    const int b = OFFSETS[p_quadrant - 1][1];
    m_mode = Mode::None;
    GridTilePtr candidate;
    int counted = 0;
    for (int dr = a; dr <= a + 1; ++dr) {
        for (int dc = b; dc <= b + 1; ++dc) {
            // The pointer's own cell is left out: the caller comes here only after finding no tile
            // for the chain's colour there.
            if (dr == 0 && dc == 0) continue;
            const GridTilePtr tile = m_grid->getTileOnPosition(p_r + dr, p_c + dc, m_id_def);
            if (!tile) continue;
            if (canAddToSnake(*tile)) {
                m_mode = Mode::Add;
            } else if (canRemoveFromSnake(*tile)) {
                m_mode = Mode::Remove;
            }
            const bool counts =
                (m_mode == Mode::Add && m_coolDownToAdd <= 0) || (m_mode == Mode::Remove && m_coolDownToRemove <= 0);
            if (!counts) continue;
            // Two possible neighbours make the aim ambiguous, so neither is taken.
            if (++counted > 1) return nullptr;
            candidate = tile;
        }
    }
    return candidate;
}

// Serves drags as well, through onMouseMove. The trail flag is cleared before the guard, so even a
// press that is otherwise ignored keeps the hint tiles from jumping until the release.
void PlayerInput::onMouseDown(double p_x, double p_y) {
    m_visibleTrail = false;
    if (m_state != State::Waiting || m_refill->tween() || m_refill->timeToGenerate() != 0) return;
    // Positions arrive as whole game units.
    const double x = std::trunc(p_x) - Grid::gridOffsetX;
    const double y = std::trunc(p_y) - Grid::gridOffsetY;
    const double sx = nearestCell(x) * static_cast<double>(Grid::tileSize);
    const double sy = nearestCell(y) * static_cast<double>(Grid::tileSize);
    const double distance = base::maths::hypot(x - sx, y - sy);
    int c = static_cast<int>(sx) / Grid::tileSize;
    int r = static_cast<int>(sy) / Grid::tileSize;
    if (m_rattledCell && (m_rattledCell->r != r || m_rattledCell->c != c)) m_rattledCell.reset();
    GridTilePtr found = m_id_def != 0 ? m_grid->getTileOnPosition(r, c, m_id_def) : nullptr;
    // Once a chain exists, a point half a tile or more from the nearest centre is ignored, so a
    // diagonal drag can cross a corner without catching the tiles beside it. A point 0.4 tiles off
    // in both directions is about 0.57 away and does not count.
    if (snake().size() > 0 && distance >= Grid::tileSize / 2.0) return;
    if (m_coolDownToAdd <= 0 || m_coolDownToRemove <= 0) {
        const int quadrant = x < sx ? (y < sy ? 1 : 3) : (y < sy ? 2 : 4);
        if (m_id_def != 0 && !found) {
            // The press moves over to the single neighbour found. The cooldown started here stops
            // the next drag events from pulling in further neighbours at once; presses straight on
            // a tile do not wait for it.
            if (const GridTilePtr candidate = getCandidate(r, c, quadrant)) {
                r = candidate->r();
                c = candidate->c();
                (m_mode == Mode::Add ? m_coolDownToAdd : m_coolDownToRemove) = CANDIDATE_COOLDOWN_MS;
            }
        }
    }
    // Read before m_id_def takes the tile's colour further down, after which the first press could
    // not be told from later ones.
    const bool beginsChain = m_id_def == 0;
    GridTilePtr tile = m_grid->getTileOnPosition(r, c, m_id_def);
    if (!tutorialAllows(r, c)) tile = nullptr;
    if (!tile) return;
    if (BoostBase::isRewardOrBox(*tile)) return;
    if (!canAdd(*tile, snake().getLastTile().get())) {
        rattleRefused(tile, r, c);
        return;
    }
    if (beginsChain) {
        m_id_def = tile->connectID();
        const int level = m_services.level->definition().id_def();
        const int step = m_services.gameTurn->generateStep;
        if (!(level == 1 && (step == 1 || step == 2))) {
            // Everything is dimmed first and the chain's colour lit again after; the other order
            // would leave that colour dim too.
            setAlpha(DIM_ALPHA, 0);
            setAlpha(1, m_id_def);
        }
    }
    const SnakeChange change = addToSnake(tile);
    const int n = static_cast<int>(snake().size());
    // The sound follows the length after the change: stepping back from 6 tiles to 5 plays number
    // 5, and a chain of 25 plays number 20.
    const std::string connect = SOUND_CONNECT + std::to_string(std::min(n, LOUDEST_CONNECT));
    if (change.result == 1) {
        playFx(connect);
        if (n > SHAKE_LENGTH) tile->showShakeAnimation(1);
        if (m_stream) {
            if (n == 1) {
                // The first tile starts the stream at its icon, in the colour of its item or in 1,
                // 1, 1 when it has none. Later tiles add points at their cell's centre, the same
                // point removeEffect is given when they leave.
                const auto plasma = GridTile::getColorPlasmaByItem(tile->connectID());
                m_stream->start(plasma.value_or(GridColor{1, 1, 1}), tile->icon_x(), streamY(tile->icon_y()));
            } else {
                m_stream->addEffect(Grid::cellX(c), streamY(Grid::cellY(r)));
            }
        }
    } else if (change.result == -1) {
        playFx(connect);
        if (m_stream && change.tile) {
            m_stream->removeEffect(Grid::cellX(change.tile->c()), streamY(Grid::cellY(change.tile->r())));
        }
    }
    if (n == 0 && m_stream) m_stream->stop();
    if (change.result == 1 && n == SHAKE_LENGTH) snake().showShakeAnimation(1);
    if (change.result == -1 && n == SHAKE_LENGTH - 1) snake().showShineAnimation();
    // A press that changed nothing leaves m_placing as it was, so a refused first press does not
    // begin a drag.
    if (change.result == 0) return;
    if (change.result == 1 && n == SHORTEST_SENT) playFx(SOUND_MULTIPLIER, false);
    m_placing = true;
    onAddArmy();
}

void PlayerInput::onMouseMove(double p_x, double p_y) {
    if (m_placing) onMouseDown(p_x, p_y);
}

// True only when a chain was sent. Lengths 1 and 2 are rolled back and 3 or more are sent. With
// powerUpArmy set the chain is left alone, and the flag is used up by this one release.
bool PlayerInput::onMouseUp(double, double) {
    m_placing = false;
    m_rattledCell.reset();
    m_visibleTrail = true;
    if (m_stream) m_stream->stop();
    const std::size_t n = snake().size();
    if (n > 0 && !powerUpArmy) {
        if (n < static_cast<std::size_t>(SHORTEST_SENT)) {
            rollBack();
            return false;
        }
        flushArmy(true);
        return true;
    }
    powerUpArmy = false;
    return false;
}

void PlayerInput::rollBackGrid() {
    // Copied before the chain is rolled back, because the loop below still needs its tiles to
    // restore their looks, rewards and boosts.
    const std::vector<GridTilePtr> chained = snake().tiles();
    snake().rollBack();
    for (const GridTilePtr& tile : chained) {
        if (!tile) continue;
        if (auto* rewards = tile->rewards()) rewards->clear();
        if (BoostInGrid* boost = tile->boost()) boost->setActivated(false);
        tile->setAlpha(1);
        tile->setScale(1);
    }
}

// The colour id returns to 0 so that the next press begins a new chain. The signal goes last, when
// the units, the tiles and the dimming are already restored for its listeners.
void PlayerInput::rollBack() {
    playFx(SOUND_CANCEL);
    if (m_services.host != nullptr) m_services.host->cancelPreview();
    m_id_def = 0;
    if (m_services.host != nullptr) m_services.host->resetPlayerUnits(false);
    rollBackGrid();
    setAlpha(1, 0);
    signalCancelTurn.dispatch();
}

// Cancels a drag in progress whatever its length, so a chain long enough to be sent is rolled back
// as well.
void PlayerInput::onDeactivate() {
    if (m_destroyed || !m_placing) return;
    m_placing = false;
    m_visibleTrail = true;
    // The stream goes with the chain, as on a release.
    if (m_stream) m_stream->stop();
    rollBack();
}

// Runs after each change of the chain, shorter or longer. The multiplier comes from the chain's
// formations and the boosts' formations counted together, and is 1 without a config.
void PlayerInput::onAddArmy() {
    const std::vector<BattleFormation> chain = snake().getFormations();
    const std::vector<BattleFormation> extra = snake().getFormationsBoosts();
    const ConfigDefinition* config = m_services.definitions->configDefinition();
    const double multiplier =
        config != nullptr ? config->getDamageForLength(static_cast<int>(chain.size() + extra.size())) : 1;
    // NaN before the level's first combo: no comparison holds.
    const double previous = m_services.gameTurn->prevDamage;
    if (multiplier > 1 && previous < multiplier) {
        playFx(SOUND_MULTIPLIER, false);
        // Held in m_actuators because m_tweens is stopped as a whole whenever the hint trail
        // restarts or hides, which would swallow the praise.
        if (multiplier >= PRAISE_MULTIPLIER)
            m_actuators->addActuator(PRAISE_DELAY_S)->onComplete(this, &PlayerInput::onPraise);
    }
    const int colour = chain.empty() ? GridItem::FIRST_COLOUR : chain.front().id_color;
    if (m_services.host != nullptr) m_services.host->previewBattle(chain, extra);
    signalShowBoosts.dispatch(previous, multiplier, colour);
}

void PlayerInput::onPraise() { playFx(SOUND_PRAISE, false); }

// The emitter empties the chain into a pack, and listeners of the start signal receive that.
// Whether the move costs a turn is stored before the signal, since lastRefillOfCycle reads it once
// the refills come.
void PlayerInput::flushArmy(bool p_removeTurn) {
    if (m_services.host != nullptr) m_services.host->forgetLastBattle();
    setAlpha(DIM_ALPHA, 0);
    const BattlePack pack = m_emitter->flush();
    m_id_def = 0;
    m_moveCostsTurn = p_removeTurn;
    signalOnStartBattle.dispatch(pack.armySnake, pack.army, pack.rewards, p_removeTurn);
    // A listener may have ended the level; the state, the global running flag and the input signal
    // must then stay untouched.
    if (m_destroyed) return;
    core::Debug::info("Player input, START RUNNING");
    m_state = State::Running;
    iSimulationSystem::RUNNING = true;
    signalOnInput.dispatch();
}

void PlayerInput::onTransfer(Actors* p_units) {
    if (m_services.host != nullptr) m_services.host->transferUnits(p_units);
}

void PlayerInput::onUpdate(int p_delta) {
    if (m_destroyed) return;
    m_refill->onTick(p_delta);
    // The refill's tick can finish a refill and dispatch signals that destroy this object, after
    // which the actuators below are null.
    if (m_destroyed) return;
    if (m_stream) m_stream->onUpdate(p_delta);
    if (m_coolDownToAdd > 0) m_coolDownToAdd -= p_delta;
    if (m_coolDownToRemove > 0) m_coolDownToRemove -= p_delta;
    m_actuators->onUpdate(p_delta);
    m_tweens->onUpdate(p_delta);
}

void PlayerInput::onFrame(int p_delta) {
    if (!m_destroyed) m_grid->onFrame(p_delta);
}

void PlayerInput::onStart() {
    if (!m_destroyed) m_grid->onStart();
}

// Levels outside 1 to 4 are ignored and the stream keeps its present strength.
void PlayerInput::setStrong(int p_value) {
    if (m_stream && p_value >= 1 && p_value <= 4) m_stream->setStrong(p_value);
}

// Runs against the order of building: timers that call back into this object go first, then the
// generator, emitter and refill that were built on the grid, then the grid. The boost factory
// outlives the refill, which was given a raw pointer to it.
void PlayerInput::_destroy() {
    m_trail.clear();
    // Blasts of released line boosts still waiting would draw into the level's layers.
    BoostGraphics::dropPendingBlasts();
    m_tweens = nullptr;
    m_actuators = nullptr;
    m_generator = nullptr;
    m_stream.reset();
    m_emitter = nullptr;
    m_refill = nullptr;
    m_grid = nullptr;
    m_boosts.reset();
    AbstractClass::_destroy();
}

}  // namespace game
