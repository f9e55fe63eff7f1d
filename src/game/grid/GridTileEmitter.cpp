/*
 * Works off a released chain in two stages that share the buffer m_tiles. While the player draws,
 * the snake's signals keep the connecting lines in step with it. flush() then reads the formations
 * out of the snake, queues the tiles and resets the snake. onTick() counts down a pause and has
 * unitFlush() take one tile at a time through processTile(), which ends by destroying the tile.
 * Units join the group that flush() creates, and a boost can lengthen the pause after its own
 * tile.
 */
#include "game/grid/GridTileEmitter.h"

#include <algorithm>
#include <cmath>

#include "base/Maths.h"
#include "core/Switches.h"
#include "core/tweens/Actuators.h"
#include "core/utils/MathUtil.h"
#include "game/Actors.h"
#include "game/GameTurn.h"
#include "game/PlayerActor.h"
#include "game/definitions/ArmyDefinition.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/RewardDefinition.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"
#include "game/grid/effects/EffectActivator.h"
#include "game/grid/effects/EffectFlash.h"
#include "game/grid/effects/EffectLaser.h"
#include "game/iActorsFactory.h"
#include "game/iFlyingResources.h"
#include "game/iGameLevel.h"
#include "game/progress/ProgressBoost.h"
#include "game/progress/ProgressResources.h"

namespace game {

namespace {

constexpr const char* SOUND_BOOST = "sfx_boost_boom_long_01";
constexpr const char* SOUND_REWARD = "sfx_object_bonus_take_01";
constexpr const char* SOUND_UNIT_DIE = "sfx_unit_die_01";
constexpr const char* BOOST_PICKER = "picker";
constexpr const char* BOOST_RANDOM_RECOLOR = "randomrecolor";
constexpr const char* BOOST_ACTIVATOR = "activator";
constexpr double FULL_TURN_DEGREES = 360;

std::string boostType(BoostInGrid& p_boost) {
    ProgressBoost& boost = p_boost.boostInstance();
    return boost.boostDefinition() ? boost.boostDefinition()->type() : std::string();
}

}  // namespace

GridTileEmitter::GridTileEmitter(Grid& p_grid, iGameLevel& p_level, const DefinitionsSystem& p_definitions,
                                 const Services& p_services)
    : m_grid(&p_grid), m_level(&p_level), m_definitions(&p_definitions), m_services(p_services) {
    m_snake = base::makeOwned<GridSnake>(p_grid, p_definitions, p_level.getDamages());
    m_snake->init();
    m_snake->signalOnAdd.add(this, &GridTileEmitter::onAdd);
    m_snake->signalOnRemove.add(this, &GridTileEmitter::onRemove);
    m_snake->signalOnResetSnake.add(this, &GridTileEmitter::onResetSnake);
    // The signal handlers use m_connectLines without a check, so it has to exist before the first
    // tile joins the chain.
    m_connectLines = base::makeOwned<GridConnectLines>(p_grid.containers(), p_grid.services());
}

void GridTileEmitter::_destroy() {
    m_laser = nullptr;
    m_flash = nullptr;
    m_activator = nullptr;
    m_connectLines = nullptr;
    m_snake = nullptr;
    m_tiles.clear();
    m_pendingPawns = nullptr;
    AbstractClass::_destroy();
}

void GridTileEmitter::onAdd(const GridTilePtr& p_previous, const GridTilePtr& p_added) {
    if (p_previous && p_added) m_connectLines->add(p_previous->r(), p_previous->c(), p_added->r(), p_added->c());
}

void GridTileEmitter::onRemove(const GridTilePtr& p_tile) {
    if (p_tile) m_connectLines->remove(p_tile->r(), p_tile->c());
}

void GridTileEmitter::onResetSnake() { m_connectLines->reset(); }

// A tile that is already waiting keeps its place and its first emmitType. A chained tile that is
// also a reward therefore stays EMIT_SNAKE, because flush() buffers the chain first.
void GridTileEmitter::buffer(const GridTilePtr& p_tile, const char* p_how) {
    if (!p_tile || std::find(m_tiles.begin(), m_tiles.end(), p_tile) != m_tiles.end()) return;
    if (BoostInGrid* boost = p_tile->boost()) boost->hideBoost(*m_snake);
    p_tile->emmitType = p_how;
    p_tile->moveToEffectsContainer();
    m_tiles.push_back(p_tile);
}

BattlePack GridTileEmitter::flush() {
    m_pendingPawns = m_services.units != nullptr ? m_services.units->createActors() : nullptr;
    BattlePack pack;
    pack.armySnake = m_snake->getFormations();
    pack.army = m_snake->getFormationsBoosts();
    pack.rewards = m_snake->getRewardsFormations();

    const std::vector<GridTilePtr> chained = m_snake->tiles();
    std::vector<GridTilePtr> reached;
    // Only tiles with an item that lie outside the chain count as reached, each once: with chain
    // A, B and boost tiles B, D, D, reached is just D.
    for (const GridTilePtr& tile : m_snake->tilesByBoost()) {
        if (!tile || tile->item() == nullptr) continue;
        if (std::find(chained.begin(), chained.end(), tile) != chained.end()) continue;
        if (std::find(reached.begin(), reached.end(), tile) == reached.end()) reached.push_back(tile);
    }
    // Last chained tile first: a chain A, B, C is stored as C, B, A.
    m_grid->snakePositions.clear();
    for (auto it = chained.rbegin(); it != chained.rend(); ++it)
        m_grid->snakePositions.push_back({(*it)->r(), (*it)->c()});

    for (const GridTilePtr& tile : chained) buffer(tile, EMIT_SNAKE);
    for (const GridTilePtr& tile : reached) buffer(tile, EMIT_ARMY);
    const std::vector<GridTilePtr> rewards = m_snake->getRewards();
    for (const GridTilePtr& tile : rewards) buffer(tile, EMIT_REWARD);
    // Reset comes last, since the formations, the boost tiles and the rewards above are all read
    // from the snake.
    m_snake->reset();
    return pack;
}

void GridTileEmitter::onTick(int p_delta) {
    if (m_destroyed) return;
    m_snake->onTick(p_delta);
    if (m_laser) m_laser->onUpdate(p_delta);
    if (m_flash) m_flash->onUpdate(p_delta);
    if (m_activator) m_activator->onUpdate(p_delta);
    // The effects above advance before this check, so they keep playing after the last tile has
    // gone. The countdown runs only while tiles wait: the very first chain starts on the next
    // tick, as m_timeToFlush is 0, while a later one first waits out the pause its predecessor's
    // last tile left.
    if (m_tiles.empty()) return;
    // With ticks of 16 ms a pause of 100 ms ends on the seventh, at -12.
    m_timeToFlush -= p_delta;
    if (m_timeToFlush <= 0) unitFlush();
}

void GridTileEmitter::unitFlush() {
    if (m_destroyed || m_tiles.empty()) return;
    m_emitting = true;
    // Taken by value: the copy keeps the tile alive once it is out of the buffer, which then lists
    // only the tiles still waiting.
    const GridTilePtr tile = m_tiles.front();
    m_tiles.erase(m_tiles.begin());
    processTile(tile);
    if (m_destroyed) return;
    signalOnTransfer.dispatch(m_pendingPawns.get());
    // What is left of the tick is dropped: each gap lasts the pause or a little more.
    m_timeToFlush = m_nextTimeout;
    // A longer pause set by actBoost() holds for one gap and falls back here.
    m_nextTimeout = NEXT_TILE_MS;
    // Cleared after the dispatch, so listeners still see emitting() true on the last tile.
    if (m_tiles.empty()) m_emitting = false;
}

void GridTileEmitter::unitFlushAll() {
    while (!m_destroyed && !m_tiles.empty()) unitFlush();
}

// Unit 0 stays at the centre and the others stand on a circle of radius 5. With cnt 10 the step is
// 360 / 5 = 72 degrees, so unit 1 lies at about (1.5, 4.8), cut to (1, 4), and unit 2 at 144
// degrees gets (-4, 2). A cnt of 0 gives a step of 0, which puts all the others on one point. From
// a multiplier of 1.75 on, 3 units go instead of 5.
std::vector<GridPendingActor> GridTileEmitter::emit(const PawnDefinition& p_pawn, double p_damageMultiplier) {
    const int count = p_damageMultiplier < LONG_CHAIN_MULTIPLIER ? UNITS : UNITS_OF_LONG_CHAINS;
    const double stepDegrees = p_pawn.cnt != 0 ? FULL_TURN_DEGREES / (p_pawn.cnt / 2.0) : 0;
    std::vector<GridPendingActor> units;
    for (int i = 0; i < count; ++i) {
        GridPendingActor unit;
        unit.id_def = p_pawn.id_def();
        if (i > 0) {
            const double angle = core::MathUtil::degToRad(i * stepDegrees);
            unit.formationX = static_cast<int>(UNIT_SPREAD * base::maths::cos(angle));
            unit.formationY = static_cast<int>(UNIT_SPREAD * base::maths::sin(angle));
        }
        units.push_back(unit);
    }
    return units;
}

void GridTileEmitter::actBoost(GridTile& p_tile) {
    BoostInGrid* boost = p_tile.boost();
    GridItem* item = p_tile.item();
    const std::string type = boostType(*boost);
    // Without a colour for the id, laser and activator show nothing, while the flash uses white
    // and still recolours its targets.
    const std::optional<GridColor> colour = GridTile::getColorByItem(p_tile.connectID());
    const GraphicContainers& layers = m_grid->containers();
    const GridServices& services = m_grid->services();
    if (item->isPill()) {
        if (!m_laser) {
            m_laser = base::makeOwned<EffectLaser>(layers, services, m_services.attackX, m_services.attackY);
        }
        if (colour) m_laser->show(p_tile.r(), p_tile.c(), *colour);
    } else if (type == BOOST_PICKER || type == BOOST_RANDOM_RECOLOR) {
        if (!m_flash) m_flash = base::makeOwned<EffectFlash>(layers, services);
        std::vector<EffectFlash::Target> targets;
        for (const GridTilePtr& target : boost->tiles()) {
            if (target) targets.push_back({target->icon_x(), target->icon_y(), target});
        }
        // The flash recolours its targets for good as it reaches them.
        m_flash->show(p_tile.r(), p_tile.c(), targets, colour.value_or(GridColor{1, 1, 1}), p_tile.connectID());
    } else if (type == BOOST_ACTIVATOR) {
        if (!m_activator) m_activator = base::makeOwned<EffectActivator>(layers, services);
        std::vector<EffectActivator::Target> targets;
        for (const GridTilePtr& target : boost->tiles()) {
            if (target) targets.push_back({target->icon_x(), target->icon_y()});
        }
        if (colour) m_activator->show(p_tile.r(), p_tile.c(), targets, *colour, p_tile.connectID());
        // unitFlush() picks this up after the tile, so the next one waits 500 ms instead of 100,
        // even when no volley was shown.
        m_nextTimeout = AFTER_ACTIVATOR_MS;
    }
    if (m_grid->services().sounds != nullptr) m_grid->services().sounds->playFx(SOUND_BOOST);
    boost->applyHit(p_tile, *m_grid);
    // The tile sends the units of its boost's colour, as a plain unit.
    const int colourId = item->connectID();
    const std::string itemType = item->type();
    item->setIdDef(colourId, itemType, false);
    item->clearBoost();
    item->setBoostDefinition(nullptr);
}

void GridTileEmitter::sendUnits(GridTile& p_tile, double p_x, double p_y) {
    const auto army = m_level->getArmyDefinitionByID(p_tile.armyID());
    // m_pendingPawns is null without a units factory or before the first flush().
    if (!army || !army->unit || !m_pendingPawns) return;
    const double multiplier = m_grid->gameTurn().damageMultiplier;
    for (const GridPendingActor& pending : emit(*army->unit, multiplier)) {
        PlayerActor& unit = m_pendingPawns->create();
        unit.setDefinition(army->unit);
        unit.setFormation(pending.formationX, pending.formationY);
        unit.setPosition(p_x + pending.formationX, p_y + pending.formationY);
        unit.addGraphicsComponent(multiplier);
    }
}

void GridTileEmitter::playRewardSound() {
    // Runs on the grid's actuators, so it plays 0.2 s later without holding up the next tile; the
    // sound service is looked up when it fires.
    m_grid->actuators().addActuator(REWARD_SOUND_DELAY_S)->onComplete(this, [this] {
        if (m_grid->services().sounds != nullptr) {
            m_grid->services().sounds->playFx(SOUND_REWARD, 1, false);
        }
    });
}

void GridTileEmitter::processTile(const GridTilePtr& p_tile) {
    GridTile& tile = *p_tile;
    const int r = tile.r();
    const int c = tile.c();
    const bool graphics = core::Switches::isGRAPHIC_ON;
    if (graphics) tile.showExplodeAnimation();
    // The boost goes first, because actBoost() rewrites the item's id; the type, the pawn and the
    // units below then come from the rewritten item.
    if (tile.item() != nullptr && tile.boost() != nullptr) actBoost(tile);
    const GridItem* item = tile.item();
    const std::string type = item ? item->type() : std::string();
    // Column gives x, row gives y. With graphics off no units are sent, but rewards are still
    // credited below.
    if (graphics && type == GridItem::TYPE_ARMY) sendUnits(tile, Grid::cellX(c), Grid::cellY(r));
    const PawnDefinitions* pawns = m_definitions->armyDefinitions();
    const auto pawn = item && pawns ? pawns->getDefinition(item->id_def()) : nullptr;
    core::iDisplayObject* flyLayer = m_grid->containers().containerGameGUI;
    if (type == GridItem::TYPE_REWARD) {
        playRewardSound();
        const auto reward = pawn ? pawn->rewardDefinition : nullptr;
        if (reward) {
            if (m_services.progress != nullptr) m_services.progress->collectResource(reward->id_def(), 1);
            if (m_services.flying != nullptr) {
                m_services.flying->flyTweenResource(reward->id_def(), 1, flyLayer, tile.icon_x(), tile.icon_y());
            }
        }
    } else if (type == GridItem::TYPE_BOX) {
        playRewardSound();
        const auto box = pawn ? pawn->boxDefinition : nullptr;
        if (box && m_services.progress != nullptr) {
            m_services.progress->collectBox(box->id_def(), flyLayer, tile.icon_x(), tile.icon_y());
        }
    } else {
        if (!attackSoundPlaying && m_grid->services().sounds != nullptr) {
            m_grid->services().sounds->playFx(SOUND_UNIT_DIE);
        }
        // Only tiles buffered as part of the chain hit their neighbours; those a boost reached do
        // not.
        if (tile.emmitType == EMIT_SNAKE) {
            GridOperations(*m_grid).hitObstacle(r, c, m_grid->gameTurn().generateStep, false, true);
        }
    }
    // The cell may hold another tile or none by now, and only this one may be taken off the board.
    // The tile itself is destroyed either way.
    if (m_grid->grid()[r][c] == p_tile) m_grid->remove(r, c);
    tile.destroy();
}

}  // namespace game
