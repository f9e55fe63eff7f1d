/*
 * Plans a refill by repeating passes until nothing enters or moves, then plays the same passes on
 * the live board, one step per tween. plan() lists entering items first, in entry order, and
 * in-place ones after them; generate() takes entering items from the front, so both must visit the
 * inputs in the same order. For animated play calculatePositions() and prepareGenerate() come
 * first, then onTick() drives the delay and the steps until finish() signals rest. m_step counts
 * played steps as the plan counts passes, and keepPace() compares the two through m_lastMove.
 */
#include "game/grid/GridRefill.h"

#include "core/Debug.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/obstacle/ObstacleDefinition.h"
#include "game/grid/Grid.h"
#include "game/grid/GridMoveSimulator.h"
#include "game/grid/GridTileEmitter.h"
#include "game/grid/iBoostFactory.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/progress/ProgressBoost.h"

namespace game {

namespace {

// Only steps that created or moved something count, so grid.onStart() is called on the second such
// step while generateStep is 1. m_firstTime is not reset, so it happens once per refill object.
constexpr int FIRST_STEP_STARTS = 2;

// The two tutorial boosts that appear without a look until the tutorial shows them.
struct HiddenBoost {
    int level;
    int boost;
};
// On level 4, boost 1 gets no puppet from generateItem() while generateStep is 1; at any other
// step it is drawn as usual.
constexpr HiddenBoost HIDDEN_BOOSTS[] = {{4, 1}, {6, 19}};

bool holdsJail(const GridTile* p_tile) { return p_tile != nullptr && p_tile->isType(ObstacleDefinition::TYPE_JAIL); }

// Remembers, on every planning copy, the last pass in which it moved.
void notePasses(TileGrid& p_array, int p_pass) {
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            auto* dummy = dynamic_cast<GridTileDummy*>(p_array[r][c].get());
            // planR and planC hold the cell from the previous pass, so a difference means a move
            // in this one. A copy that goes from (2,3) to (3,3) in pass 4 and then rests keeps
            // lastMovePass 4. Real tiles, present when the live board is planned directly, fail
            // the cast and are skipped.
            if (dummy == nullptr || (dummy->planR == r && dummy->planC == c)) continue;
            dummy->planR = r;
            dummy->planC = c;
            dummy->lastMovePass = p_pass;
        }
    }
}

void snapAll(TileGrid& p_array) {
    for (auto& row : p_array) {
        for (auto& tile : row) {
            if (tile) tile->stopTween();
        }
    }
}

}  // namespace

GridRefill::GridRefill(Grid& p_grid, iBoostFactory* p_boosts) : m_grid(&p_grid), m_boosts(p_boosts) {}

void GridRefill::setEmitter(GridTileEmitter* p_emitter) { m_emitter = p_emitter; }

void GridRefill::_destroy() {
    m_newTiles.clear();
    AbstractClass::_destroy();
}

std::shared_ptr<GridTileDummy> GridRefill::generateDummyItem(int p_r, int p_c, TileGrid& p_dummyGrid, int p_index,
                                                             int p_id, const std::string& p_type, bool p_wasDefined) {
    // The bag is copied so that clearing renderSystem affects this dummy alone and not the board's
    // own tiles.
    GridServices services = m_grid->services();
    services.renderSystem = nullptr;
    auto dummy = std::make_shared<GridTileDummy>(services, p_r, p_c);
    // Id 0 makes a dummy without an item; plan() passes -1 for a new item whose colour is chosen
    // later.
    if (p_id != 0) {
        dummy->createItem(p_id, p_type, p_wasDefined);
        dummy->setIdDef(p_id, p_type, p_wasDefined);
    }
    dummy->setIconPosition(Grid::cellX(p_c), Grid::cellY(p_r) - Grid::tileSize / 2.0);
    dummy->setTween(Grid::cellX(p_c), Grid::cellY(p_r), m_grid->tweenSpeed());
    dummy->index = p_index;
    dummy->planR = p_r;
    dummy->planC = p_c;
    // A start of -1 marks an item that is new to the board. calculatePositions() overwrites it for
    // copies of live tiles and later skips the dummies that still have it.
    dummy->startR = -1;
    dummy->startC = -1;
    p_dummyGrid[p_r][p_c] = dummy;
    return dummy;
}

TileGrid GridRefill::calculatePositions(std::vector<GridTilePtr>& p_newTiles,
                                        const LevelDefinition::Grid* p_definition) {
    m_lastMove.clear();
    TileGrid copy{};
    const TileGrid& live = m_grid->grid();
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr& tile = live[r][c];
            // A tile with neither item nor obstacle is left out, so the plan sees its cell as
            // empty.
            if (!tile || (tile->item() == nullptr && tile->obstacle() == nullptr)) continue;
            std::shared_ptr<GridTileDummy> dummy;
            if (const GridItem* item = tile->item()) {
                dummy = generateDummyItem(r, c, copy, GridTileDummy::COPY, item->connectID(), item->type(),
                                          item->wasDefined());
            } else {
                dummy = generateDummyItem(r, c, copy, GridTileDummy::COPY, 0, "", false);
            }
            dummy->stopTween();
            if (tile->obstacle() != nullptr) dummy->borrowObstacle(tile->obstacleRef());
            // The copy moves exactly when the live tile would: a live egg or
            // recolour without an item falls, a held tile stays.
            dummy->setStaticTile(tile->staticTile());
            dummy->startR = r;
            dummy->startC = c;
        }
    }
    plan(copy, p_newTiles, p_definition, false);
    // Each live tile ends its last move where the plan leaves it.
    for (const auto& row : copy) {
        for (const auto& tile : row) {
            auto dummy = std::dynamic_pointer_cast<GridTileDummy>(tile);
            if (!dummy || dummy->startR < 0) continue;
            if (const GridTilePtr& original = live[dummy->startR][dummy->startC]) {
                original->targetX = dummy->targetTweenX();
                original->targetY = dummy->targetTweenY();
                if (dummy->lastMovePass >= 0) m_lastMove[original.get()] = dummy->lastMovePass;
            }
        }
    }
    return copy;
}

TileGrid& GridRefill::calculatePositionsWithoutGraphic(std::vector<GridTilePtr>& p_newTiles,
                                                       const LevelDefinition::Grid* p_definition) {
    TileGrid& live = m_grid->grid();
    plan(live, p_newTiles, p_definition, true);
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            if (!live[r][c]) continue;
            // The planned move has changed only which cell each tile belongs to step by step; a
            // tween of length 1, ended at once, settles its position on that final cell.
            live[r][c]->setTween(Grid::cellX(c), Grid::cellY(r), 1);
            live[r][c]->stopTween();
        }
    }
    return live;
}

void GridRefill::plan(TileGrid& p_array, std::vector<GridTilePtr>& p_newTiles,
                      const LevelDefinition::Grid* p_definition, bool p_live) {
    GridObstaclesChecker checker(p_array, m_grid->obstaclesLine(), m_grid->lockedTiles());
    GridMoveSimulator simulator(p_array, checker, Grid::tileSize, &m_grid->portals());
    int entered = 0;
    for (int pass = 0; pass < MAX_PLAN_PASSES; ++pass) {
        bool created = false;
        // Each pass fills the empty inputs first and moves second, as generate() does. With two
        // free inputs the first pass lists indexes 0 and 1, and the first played step takes them
        // in that order.
        for (const auto& input : m_grid->inputs()) {
            if (GridObstaclesChecker::outside(input.r, input.c) || p_array[input.r][input.c]) continue;
            // The played step skips a locked input, so the plan does too.
            if (checker.isLocked(input.r, input.c)) continue;
            p_newTiles.push_back(generateDummyItem(input.r, input.c, p_array, entered++, -1, "", false));
            // generate() sets the same flag at the same point, so the planned and the played move
            // start from equal column locks.
            simulator.lockedColumns()[static_cast<std::size_t>(input.c)] = true;
            created = true;
        }
        const bool moved = simulator.move(m_grid->tweenSpeed(), false);
        if (!created && !moved) break;
        snapAll(p_array);
        notePasses(p_array, pass);
        // Reaching the limit ends the loop with what was planned so far; the in-place items below
        // are still added.
        if (pass + 1 == MAX_PLAN_PASSES) core::Debug::warning("The refill plan did not come to rest");
    }
    simulator.destroy();
    if (p_definition == nullptr) return;
    // In-place items are added only after the passes are done, column by column, so they follow
    // all entering items in p_newTiles.
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            if ((*p_definition)[r][c] == LevelDefinition::NO_TILE) continue;
            const GridTilePtr& present = p_array[r][c];
            const bool jailed = holdsJail(present.get());
            // A stop the level places locks its column before the first tile
            // falls, so the start board fills the locked cells where they are.
            const bool heldEmpty = !present && (m_grid->level().isStatic(r, c) || m_grid->isTileLocked(r, c));
            if (!(jailed || heldEmpty)) continue;
            if (jailed && p_live) {
                // The jail stays on the live board; only its item is renewed.
                TileGrid scratch{};
                auto dummy = generateDummyItem(r, c, scratch, GridTileDummy::IN_PLACE, -1, "", false);
                dummy->stopTween();
                p_newTiles.push_back(dummy);
                continue;
            }
            auto dummy = generateDummyItem(r, c, p_array, GridTileDummy::IN_PLACE, -1, "", false);
            dummy->stopTween();
            p_newTiles.push_back(dummy);
        }
    }
}

void GridRefill::realizePlan(const std::vector<GridTilePtr>& p_newTiles) {
    for (const GridTilePtr& planned : p_newTiles) {
        if (!planned) continue;
        const int r = planned->r();
        const int c = planned->c();
        // After a live plan the dummy itself stands in the live array and must go before a real
        // tile takes its cell. The dummy for a jailed cell was put in a scratch grid, so the
        // comparison fails there and the jail tile stays.
        if (m_grid->grid()[r][c] == planned) m_grid->remove(r, c);
        realize(planned, r, c)->stopTween();
    }
}

// The step counter restarts with the new list, because keepPace() compares m_step with the pass
// numbers of the plan. The non-zero delay already makes generating() true.
void GridRefill::prepareGenerate(bool p_createNew, std::vector<GridTilePtr> p_newTiles) {
    m_timeToGenerate = ARM_DELAY_MS;
    m_createNew = p_createNew;
    m_newTiles = std::move(p_newTiles);
    m_generating = false;
    m_step = 0;
}

void GridRefill::onTick(int p_delta) {
    if (m_destroyed || m_grid == nullptr) return;
    TileGrid& live = m_grid->grid();
    for (int c = 0; c < GRID_SIZE; ++c) {
        for (int r = 0; r < GRID_SIZE; ++r) {
            // The local pointer keeps the tile alive through its own tick even if that call takes
            // it off the board. Tile tweens advance by one per tick, whereas the start delay below
            // is counted down by p_delta.
            if (const GridTilePtr tile = live[r][c]) tile->onTick(1);
        }
    }
    if (m_timeToGenerate > 0) {
        // With a p_delta of 16 the delay of 200 runs out on the 13th tick, as 12 times 16 is 192.
        // That tick also takes the first count off m_timeToNextStep, so at a tween speed of 5
        // generate() first runs on tick 17.
        m_timeToGenerate -= p_delta;
        if (m_timeToGenerate <= 0) {
            m_timeToGenerate = 0;
            m_timeToNextStep = m_grid->tweenSpeed();
            m_generating = true;
            for (auto& row : live) {
                for (auto& tile : row) {
                    if (tile) tile->setWasMove(false);
                }
            }
        }
    }
    if (m_generating && m_timeToGenerate == 0 && m_timeToNextStep > 0) {
        if (--m_timeToNextStep == 0) generate();
    }
    // A report of this tick may have ended the level, and the refill with it.
    if (m_destroyed) return;
    m_grid->onTickActuators(p_delta);
    if (GridTileEmitter* emitter = m_emitter.live()) emitter->onTick(p_delta);
}

void GridRefill::keepPace() {
    for (auto& row : m_grid->grid()) {
        for (auto& tile : row) {
            if (!tile || !tile->tween()) continue;
            const auto last = m_lastMove.find(tile.get());
            // A tile that the plan last moves in pass 3 is snapped at steps 0 to 3, so the coming
            // move finds it on its cell; from step 4 on it is left to finish its slide.
            if (last != m_lastMove.end() && last->second >= m_step) tile->stopTween();
        }
    }
}

// Carries the last pass over from the dummy to the real tile that replaces it, so that keepPace()
// finds entering items under their live pointer too.
void GridRefill::adopt(const GridTilePtr& p_planned, const GridTilePtr& p_tile) {
    const auto* dummy = dynamic_cast<const GridTileDummy*>(p_planned.get());
    if (dummy != nullptr && dummy->lastMovePass >= 0) m_lastMove[p_tile.get()] = dummy->lastMovePass;
}

void GridRefill::generate() {
    Grid& grid = *m_grid;
    keepPace();
    for (auto it = m_newTiles.begin(); it != m_newTiles.end();) {
        const GridTilePtr planned = *it;
        if (!planned || planned->index != GridTileDummy::IN_PLACE) {
            ++it;
            continue;
        }
        // An in-place item is held static for the rest of the refill, until finish() releases it.
        // Taking these out first leaves only entering items in the list, so front() below is the
        // next one to enter.
        realize(planned, planned->r(), planned->c())->setStaticTile(true);
        it = m_newTiles.erase(it);
    }
    bool created = false;
    if (m_createNew) {
        for (const auto& input : grid.inputs()) {
            if (GridObstaclesChecker::outside(input.r, input.c)) continue;
            if (grid.grid()[input.r][input.c] || grid.obstaclesChecker().isObstacle(input.r, input.c)) continue;
            if (m_newTiles.empty()) continue;
            const GridTilePtr planned = m_newTiles.front();
            m_newTiles.erase(m_newTiles.begin());
            const GridTilePtr tile = realize(planned, input.r, input.c);
            if (planned) adopt(planned, tile);
            grid.moveSimulator().lockedColumns()[static_cast<std::size_t>(input.c)] = true;
            created = true;
        }
    }
    const bool moved = grid.moveSimulator().move(grid.tweenSpeed(), true);
    ++m_step;
    // A step that neither created nor moved anything means the board is at rest; otherwise the
    // next step waits one full tween.
    if (created || moved) {
        m_timeToNextStep = grid.tweenSpeed();
        if (grid.gameTurn().generateStep == 1 && m_firstTime < FIRST_STEP_STARTS) {
            if (++m_firstTime == FIRST_STEP_STARTS) grid.onStart();
        }
        return;
    }
    finish();
}

// A null entry gives an item of id 0 with zero targets. For a planned boost its definition is
// passed along with the id, and generateItem() then goes by the boost.
GridTilePtr GridRefill::realize(const GridTilePtr& p_planned, int p_r, int p_c) {
    const GridItem* item = p_planned ? p_planned->item() : nullptr;
    GridTilePtr tile = generateItem(p_r, p_c, item ? item->connectID() : 0, item ? item->boostDefinitionPtr() : nullptr,
                                    p_planned ? p_planned->targetTweenX() : 0,
                                    p_planned ? p_planned->targetTweenY() : 0, p_planned && p_planned->wasDefined());
    m_grid->addTileToPosition(tile, p_r, p_c);
    return tile;
}

// The lists are cleared before the signal, so that a listener which arms the next refill during
// the dispatch does not lose its new list. m_generating stays true until setGenerating() or
// prepareGenerate() changes it.
void GridRefill::finish() {
    Grid& grid = *m_grid;
    grid.moveSimulator().reset();
    for (auto& row : grid.grid()) {
        for (auto& tile : row) {
            if (tile) tile->setStaticTile(false);
        }
    }
    m_newTiles.clear();
    m_lastMove.clear();
    grid.signalOnGeneratingFinished.dispatch();
}

void GridRefill::generateWithoutAnimation() {
    // With both counters at 0 onTick() takes no further step; items still waiting in m_newTiles
    // are not placed.
    m_timeToGenerate = 0;
    m_timeToNextStep = 0;
    if (!m_destroyed) m_grid->signalOnGeneratingFinished.dispatch();
}

bool GridRefill::tutorialHidesBoost(const ProgressBoost& p_boost) const {
    if (m_grid->gameTurn().generateStep != 1) return false;
    const int level = m_grid->level().definition().id_def();
    for (const HiddenBoost& hidden : HIDDEN_BOOSTS) {
        if (hidden.level == level && hidden.boost == p_boost.id_def()) return true;
    }
    return false;
}

base::Owned<BoostInGrid> GridRefill::createBoost(const std::shared_ptr<const ProgressBoost>& p_boost) {
    if (m_boosts == nullptr || !p_boost) return nullptr;
    return m_boosts->createBoost(p_boost);
}

GridTilePtr GridRefill::generateItem(int p_r, int p_c, int p_id, const std::shared_ptr<const ProgressBoost>& p_boost,
                                     int p_targetX, int p_targetY, bool p_wasDefined) {
    Grid& grid = *m_grid;
    GridTilePtr tile = grid.ensureTile(p_r, p_c);
    const PawnDefinitions* pawns = grid.definitions().armyDefinitions();
    if (p_boost) {
        const auto pawn = pawns ? pawns->getDefinition(p_boost->getColorID()) : nullptr;
        // A boost item is created with id 0 and takes its type from the pawn of the boost's
        // colour; p_id plays no part here.
        GridItem& item = tile->createItem(0, pawn ? pawn->type : GridItem::TYPE_ARMY, p_wasDefined);
        // The planned record keeps the colour even where no play object is made.
        item.setBoostDefinition(p_boost);
        if (auto play = createBoost(p_boost)) item.setBoost(std::move(play));
        if (!tutorialHidesBoost(*p_boost)) item.setBoostPuppet();
    } else {
        const auto pawn = pawns ? pawns->getDefinition(p_id) : nullptr;
        // Without a pawn definition the item keeps p_id, counts as army and gets neither look nor
        // icon.
        GridItem& item =
            tile->createItem(pawn ? pawn->id_def() : p_id, pawn ? pawn->type : GridItem::TYPE_ARMY, p_wasDefined);
        if (pawn) {
            // Units show their clip; the pill and every other pawn its icon.
            if (pawn->type == GridItem::TYPE_ENEMY || pawn->type == GridItem::TYPE_ARMY) {
                item.setLook(*pawn);
            } else {
                item.setIcon(pawn->icon_file(), pawn->icon_scale());
            }
            if ((pawn->type == GridItem::TYPE_REWARD || pawn->type == GridItem::TYPE_BOX) &&
                grid.services().sounds != nullptr) {
                grid.services().sounds->playFx(SOUND_REWARD_DROP);
            }
        }
    }
    // A unit under a jail shows that it is held, so the jail is never an invisible block.
    if (holdsJail(tile.get())) tile->showSleepAnimation();
    // At a tile size of 80 the icon starts 40 above its cell and has tweenSpeed ticks to reach it.
    tile->setIconPosition(Grid::cellX(p_c), Grid::cellY(p_r) - Grid::tileSize / 2.0);
    tile->targetX = p_targetX;
    tile->targetY = p_targetY;
    tile->setTween(Grid::cellX(p_c), Grid::cellY(p_r), grid.tweenSpeed());
    return tile;
}

}  // namespace game
