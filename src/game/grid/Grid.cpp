/*
 * Turns a level definition into a live board and keeps its per-cell arrays of tiles, wall lines,
 * lock flags and lock sprites. Construction goes through portals, cell obstacles, placed orders
 * and the move simulator, and the later steps lean on the earlier ones. When an obstacle starts to
 * break, its signal comes back here, is counted for the level's conditions and is then passed on
 * to the board's own listeners. Delayed work on the locks runs on the board's actuators, which go
 * first when the board is destroyed.
 */
#include "game/grid/Grid.h"

#include <cmath>

#include "core/render/iRenderSystem.h"
#include "core/utils/MathUtil.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "game/definitions/enemy/EnemyFoodDefinition.h"
#include "game/definitions/enemy/EnemyMassRecolorDefinition.h"
#include "game/definitions/enemy/EnemyMudDefinition.h"
#include "game/definitions/enemy/EnemySneezeDefinition.h"
#include "game/definitions/enemy/EnemyStopDefinition.h"
#include "game/definitions/enemy/EnemyWormDefinition.h"
#include "game/definitions/obstacle/ObstacleDefinitions.h"

namespace game {

namespace {

// Equals the initial value of tileSize in the class, so resetLayout restores what a new process
// starts with.
constexpr int DEFAULT_TILE_SIZE = 46;
constexpr double BOARD_SHARE = 0.5;
constexpr double SMALL_SCREEN_BOARD_SHARE = 0.65;
constexpr int SMALL_SCREEN_INCHES = 4;

// A countdown of 0 or less would act at once: the level means at least one move.
int atLeastOne(int p_moves) { return p_moves <= 0 ? 1 : p_moves; }

}  // namespace

// The board is a square hung at the bottom of the screen and centred across it. With app and game
// sizes of 400 x 700 on a large display, size is 350, gridScale 0.875 and tileSize 50. gridOffsetY
// is then 700 - 350 + 25 = 375 and gridOffsetX is (400 - 350 + 50) / 2 = 50, so the cells span 25
// to 375 across and end at 700 below.
void Grid::onResize(const core::iScreen& p_screen) {
    const int width = p_screen.appWidth();
    int size = core::MathUtil::ceil(p_screen.appHeight() * BOARD_SHARE);
    if (p_screen.displaySize() <= SMALL_SCREEN_INCHES) {
        size = std::min(width, core::MathUtil::ceil(p_screen.appHeight() * SMALL_SCREEN_BOARD_SHARE));
    }
    // The large-screen size has not been compared with the width yet; this keeps the board on the
    // screen and gridScale at 1 or less.
    size = std::min(size, width);
    gridScale = static_cast<double>(size) / width;
    // Rounding up keeps tiles at whole units, so the cells together can exceed size: 351 gives
    // tiles of 51 and a board of 357. The offsets below therefore use the cell count times
    // tileSize, not size.
    tileSize = core::MathUtil::ceil(static_cast<double>(size) / WIDTH);
    // Half a tile is added because the offsets name the centre of the first cell, not its edge.
    gridOffsetY = static_cast<int>(p_screen.gameHeight() - HEIGHT * tileSize + tileSize / 2.0);
    gridOffsetX = static_cast<int>((p_screen.gameWidth() - WIDTH * tileSize + tileSize) / 2.0);
}

void Grid::resetLayout() {
    tileSize = DEFAULT_TILE_SIZE;
    gridOffsetX = 0;
    gridOffsetY = 0;
    gridScale = 1;
}

// The level, the containers and the definitions are kept by address and must outlive the board;
// the services are copied.
Grid::Grid(iGameLevel& p_level, const GraphicContainers& p_containers, const GridServices& p_services,
           const DefinitionsSystem& p_definitions)
    : m_level(&p_level),
      m_containers(&p_containers),
      m_services(p_services),
      m_definitions(&p_definitions),
      m_actuators(base::makeOwned<core::Actuators>()),
      m_gridDefinition(p_level.definition().grid()) {
    // First: every tile, obstacle and wall made below copies these services.
    m_effectClips = base::makeOwned<GridEffectClip>();
    m_services.effectClips = m_effectClips;
    m_obstaclesChecker = base::makeOwned<GridObstaclesChecker>(m_grid, m_obstaclesLine, m_lockedTiles);
    m_inputs = p_level.definition().inputs();
    m_portals = base::makeOwned<GridPortals>();
    for (const auto& portal : p_level.definition().portals()) {
        if (portal) addPortal(*portal);
    }
    for (int r = 0; r < HEIGHT; ++r) {
        for (int c = 0; c < WIDTH; ++c) setUpCell(r, c);
    }
    // Runs after all cells are set up, because addEnemyOrder leaves a cell with an obstacle alone.
    // An obstacle from the level's own records, or a block outside its shape, thus wins over an
    // order placed on the same cell.
    placeLevelOrders();
    // Comes last, since it is handed the checker and the portals, which must exist by now.
    m_moveSimulator = std::make_unique<GridMoveSimulator>(m_grid, *m_obstaclesChecker, tileSize, m_portals.get());
}

Grid::~Grid() { destroy(); }

// Null when there is no obstacle table. Callers store the result in a record as it is.
std::shared_ptr<ObstacleDefinition> Grid::obstacleKind(int p_id) const {
    ObstacleDefinitions* kinds = m_definitions->obstacleDefinitions();
    return kinds != nullptr ? kinds->get(p_id) : nullptr;
}

void Grid::addPortal(const LevelPortalDefinition& p_portal) {
    auto portal = base::makeOwned<GridPortal>();
    portal->portalInput().initialize(p_portal.r1, p_portal.c1, p_portal.boxDefinition1, m_services,
                                     m_containers->containerParticles);
    portal->portalOutput().initialize(p_portal.r2, p_portal.c2, p_portal.boxDefinition2, m_services,
                                      m_containers->containerParticles);
    if (m_containers->containerBelowTiles != nullptr) {
        for (GridPortalItem* end : {&portal->portalInput(), &portal->portalOutput()}) {
            if (end->container() != nullptr) m_containers->containerBelowTiles->add(end->container());
        }
    }
    // Registered before the move, because the local handle gives its portal away on the next line.
    // m_portalList is the owner; m_portals is only given the pointer.
    m_portals->add(portal.get());
    m_portalList.push_back(std::move(portal));
}

// One level record can describe both the walls and the box of a cell, so the two are examined
// separately. A cell inside the shape with no box gets no tile here.
void Grid::setUpCell(int p_r, int p_c) {
    const auto& record = m_level->definition().obstacles()[p_r][p_c];
    GridObstacle* placed = nullptr;
    if (record) {
        const int right = record->rightPower();
        const int bottom = record->bottomPower();
        // A power of 0 means no wall on that side, while -1 counts as a wall just as a positive
        // power does. A right power of 0 with a bottom power of 2 still makes one line object that
        // covers both sides.
        if (right > 0 || right == -1 || bottom > 0 || bottom == -1) {
            addObstacleLine(p_r, p_c, *record, m_containers->containerBelowTiles, m_containers->containerParticles);
        }
        const int box = record->boxPower();
        if (box > 0 || box == -1) {
            // The tile must exist first: addObstacleTotal returns null for a cell without one.
            GridTilePtr tile = ensureTile(p_r, p_c);
            placed = addObstacleTotal(p_r, p_c, *record, tile->containerObstacle(), m_containers->containerParticles);
        }
    }
    if (m_gridDefinition[p_r][p_c] != LevelDefinition::NO_TILE) return;
    // Outside the level's shape: an indestructible block that nothing enters.
    if (placed != nullptr) {
        // The obstacle already placed is converted, not replaced, so the subscriptions made in
        // addObstacleTotal stay in force.
        placed->makeBlock(obstacleKind(ObstacleDefinition::ID_BLOCK));
    } else {
        LevelObstacleDefinition block;
        block.boxDefinition = obstacleKind(ObstacleDefinition::ID_BLOCK);
        block.boxLevel = -1;
        GridTilePtr tile = ensureTile(p_r, p_c);
        addObstacleTotal(p_r, p_c, block, tile->containerObstacle(), m_containers->containerParticles);
    }
    if (const GridTilePtr& tile = m_grid[p_r][p_c]) tile->setStaticTile(true);
}

// Each record is turned into the kind of definition addEnemyOrder takes, so placed orders and
// those of the enemies share one path. Among orders that leave an obstacle, the list handled first
// keeps a contested cell: a worm and an egg on the same cell leave the worm. Mud brings its own
// level; the others start at level 1.
void Grid::placeLevelOrders() {
    const LevelDefinition& level = m_level->definition();
    const auto obstacleId = [](const LevelPlacedOrderDefinition& p_record) {
        return p_record.obstacle_definition ? p_record.obstacle_definition->id_def() : 0;
    };
    for (const auto& worm : level.worms()) {
        auto order = std::make_shared<EnemyWormDefinition>();
        order->setId_obstacle(obstacleId(*worm));
        order->setLevel(1);
        // Only an edge level of 0 is replaced by 1; other values pass through unchanged.
        order->level_edge = worm->level_edge == 0 ? 1 : worm->level_edge;
        order->obstacle_edge_definition = worm->obstacle_edge_definition;
        addEnemyOrder(worm->r, worm->c, order, true);
    }
    for (const auto& food : level.food()) {
        auto order = std::make_shared<EnemyFoodDefinition>();
        order->setId_obstacle(obstacleId(*food));
        order->setLevel(1);
        // A record with 0 or -3 moves gets 1, and one with 4 keeps 4.
        order->setMoves(atLeastOne(food->moves));
        addEnemyOrder(food->r, food->c, order, true);
    }
    for (const auto& mud : level.mud()) {
        auto order = std::make_shared<EnemyMudDefinition>();
        order->setId_obstacle(obstacleId(*mud));
        order->setLevel(mud->level);
        addEnemyOrder(mud->r, mud->c, order, true);
    }
    for (const auto& egg : level.eggs()) {
        auto order = std::make_shared<EnemyEggDefinition>();
        order->setId_obstacle(obstacleId(*egg));
        order->setLevel(1);
        order->setMoves(atLeastOne(egg->moves));
        order->health = egg->health;
        order->cnt = egg->cnt;
        order->batch = egg->batch;
        order->batchPause = egg->batchPause;
        addEnemyOrder(egg->r, egg->c, order, true);
    }
    for (const auto& stop : level.stops()) {
        auto order = std::make_shared<EnemyStopDefinition>();
        order->setId_obstacle(obstacleId(*stop));
        order->setLevel(1);
        order->setMoves(atLeastOne(stop->moves));
        addEnemyOrder(stop->r, stop->c, order, true);
    }
    // The stops above have only set lock flags. One call for all of them lets the locks appear as
    // a single staggered series, as the delay starts from 0 in each call.
    refreshLockedTiles();
    for (const auto& recolor : level.massRecolor()) {
        auto order = std::make_shared<EnemyMassRecolorDefinition>();
        order->setId_obstacle(obstacleId(*recolor));
        order->setLevel(1);
        // A negative count never runs out and stays.
        order->setMoves(recolor->moves == 0 ? 1 : recolor->moves);
        addEnemyOrder(recolor->r, recolor->c, order, true);
    }
    for (const auto& sneeze : level.sneeze()) {
        auto order = std::make_shared<EnemySneezeDefinition>();
        order->setId_obstacle(obstacleId(*sneeze));
        order->setLevel(1);
        order->setMoves(atLeastOne(sneeze->moves));
        addEnemyOrder(sneeze->r, sneeze->c, order, true);
    }
    for (const auto& sneeze : level.massSneeze()) {
        auto order = std::make_shared<EnemySneezeDefinition>();
        order->setId_obstacle(obstacleId(*sneeze));
        order->setLevel(1);
        order->setMoves(atLeastOne(sneeze->moves));
        // Uses the same definition type as the plain sneeze; what sets it apart here is the colour
        // in its parameters, drawn once per record while the board is built.
        addEnemyOrder(sneeze->r, sneeze->c, order, true, EnemyOrderParams{m_level->getRandomArmy()});
    }
}

// The coordinates index the array directly, so callers must pass a cell on the board. The
// reference means a new tile is stored in the cell as it is made.
GridTilePtr Grid::ensureTile(int p_r, int p_c) {
    GridTilePtr& tile = m_grid[p_r][p_c];
    if (!tile) tile = std::make_shared<GridTile>(m_services, p_r, p_c);
    tile->createContainer(m_containers->containerTiles, m_containers->containerActors);
    return tile;
}

// An id of 0 accepts any item. A tile that holds an obstacle but no item gives null here, although
// getObstacleTile still returns it.
GridTilePtr Grid::getTileOnPosition(int p_r, int p_c, int p_id) const {
    if (GridObstaclesChecker::outside(p_r, p_c)) return nullptr;
    const GridTilePtr& tile = m_grid[p_r][p_c];
    if (!tile || tile->item() == nullptr) return nullptr;
    if (p_id != 0 && !tile->item()->canConnectWith(p_id)) return nullptr;
    return tile;
}

GridObstacle* Grid::getObstacle(int p_r, int p_c) const {
    if (GridObstaclesChecker::outside(p_r, p_c) || !m_grid[p_r][p_c]) return nullptr;
    return m_grid[p_r][p_c]->obstacle();
}

GridTilePtr Grid::getObstacleTile(int p_r, int p_c) const {
    if (GridObstaclesChecker::outside(p_r, p_c)) return nullptr;
    return m_grid[p_r][p_c];
}

GridObstacleLine* Grid::getObstacleLine(int p_r, int p_c) const {
    if (GridObstaclesChecker::outside(p_r, p_c)) return nullptr;
    return m_obstaclesLine[p_r][p_c].get();
}

bool Grid::isTileLocked(int p_r, int p_c) const {
    return !GridObstaclesChecker::outside(p_r, p_c) && m_lockedTiles[p_r][p_c];
}

GridObstacle* Grid::addObstacleTotal(int p_r, int p_c, const LevelObstacleDefinition& p_definition,
                                     core::iDisplayObject* p_container, core::iDisplayObject* p_effectsContainer) {
    if (GridObstaclesChecker::outside(p_r, p_c)) return nullptr;
    const GridTilePtr& tile = m_grid[p_r][p_c];
    if (!tile) return nullptr;
    auto owned = base::makeOwned<GridObstacle>(tile);
    // Taken before ownership passes to the tile below; the returned pointer is borrowed from that
    // tile.
    GridObstacle* obstacle = owned.get();
    obstacle->initialize(p_definition, m_services, p_container, p_effectsContainer);
    tile->addObstacle(std::move(owned));
    subscribe(*obstacle);
    return obstacle;
}

// Unlike an obstacle, a wall line belongs to the board itself and needs no tile in its cell.
GridObstacleLine* Grid::addObstacleLine(int p_r, int p_c, const LevelObstacleDefinition& p_definition,
                                        core::iDisplayObject* p_container, core::iDisplayObject* p_effectsContainer) {
    if (GridObstaclesChecker::outside(p_r, p_c)) return nullptr;
    auto line = base::makeOwned<GridObstacleLine>();
    line->initialize(p_definition.rightDefinition, p_definition.bottomDefinition, p_definition.rightPower(),
                     p_definition.bottomPower(), p_r, p_c, m_services, p_container, p_effectsContainer);
    // A line already there is destroyed by the replacement.
    m_obstaclesLine[p_r][p_c] = std::move(line);
    return m_obstaclesLine[p_r][p_c].get();
}

void Grid::subscribe(GridObstacle& p_obstacle) {
    p_obstacle.signalOnObstacleDestroyedStart.add(this, &Grid::onObstacleDestroyedStart);
    p_obstacle.signalOnObstacleDestroyed.add(this, &Grid::onObstacleDestroyedEnd);
}

// Places the order in stages: obstacle, item removal, locks, then its effect. A recolouring order
// makes no obstacle and works on the item; the other kinds put an obstacle of the order's id and
// level on the cell.
void Grid::addEnemyOrder(int p_r, int p_c, std::shared_ptr<const iEnemyOrderDefinition> p_definition,
                         bool p_withDestroyItem, std::optional<EnemyOrderParams> p_params) {
    if (m_destroyed || !p_definition || GridObstaclesChecker::outside(p_r, p_c)) return;
    if (getObstacle(p_r, p_c) != nullptr) return;
    GridTilePtr tile = ensureTile(p_r, p_c);
    if (!p_definition->recolor()) {
        LevelObstacleDefinition record;
        record.boxDefinition = obstacleKind(p_definition->id_obstacle());
        record.boxLevel = p_definition->level();
        addObstacleTotal(p_r, p_c, record, tile->containerObstacle(), m_containers->containerParticles);
    }
    if (p_withDestroyItem) tile->removeItem();
    if (dynamic_cast<const EnemyStopDefinition*>(p_definition.get()) != nullptr) {
        // Locks every cell below the stop but not its own: at row 2 of 7 rows, rows 3 to 6 are
        // locked. Only the flags change here, and the sprites wait for refreshLockedTiles.
        for (int r = p_r + 1; r < HEIGHT; ++r) lockTile(r, p_c);
    }
    if (p_definition->recolor()) {
        if (tile->item() != nullptr) {
            // A level with no other colour leaves the item as it is.
            const int colour = m_level->getRandomArmy(tile->connectID());
            if (colour != 0) tile->changeColor(colour);
        }
    } else if (p_definition->showSleepAnimation()) {
        tile->showSleepAnimation();
    } else if (GridObstacle* obstacle = tile->obstacle()) {
        // The obstacle carries the order from here on, with its countdown and any parameters. The
        // recolour and sleep branches above attach nothing to it.
        obstacle->setEnemyOrder(p_definition);
        obstacle->setOrderParams(p_params);
        obstacle->setMovesToEnemyOrder(p_definition->moves());
    }
    tile->markStaticForOrder();
}

void Grid::onObstacleDestroyedStart(const GridTilePtr& p_tile) {
    if (!p_tile) return;
    if (GridObstacle* dying = p_tile->obstacle()) {
        // Drops records of obstacles that are already gone, so the list does not grow over a long
        // level. This happens only when another obstacle starts to break.
        std::erase_if(m_dyingObstacles, [](const auto& p_obstacle) { return p_obstacle.isDestroyed(); });
        m_dyingObstacles.emplace_back(dying);
    }
    // Conditions are counted when destruction starts, not when its effect ends. One obstacle can
    // count twice: a box adds to the box condition and also to the condition for its obstacle id,
    // which is 0 without a definition.
    if (const GridObstacle* obstacle = p_tile->obstacle()) {
        const auto& kind = obstacle->obstacleDefinition().boxDefinition;
        if (obstacle->isType(ObstacleDefinition::TYPE_BOX)) m_level->collectBoxCondition();
        if (obstacle->isMud()) m_level->collectMudCondition();
        m_level->collectObstacleCondition(kind ? kind->id_def() : 0);
    }
    // Listeners are told after the counting, so they see the level's conditions already updated.
    signalOnObstacleDestroyedStart.dispatch(p_tile);
}

void Grid::onObstacleDestroyedEnd(const GridTilePtr& p_tile) { signalOnObstacleDestroyedEnd.dispatch(p_tile); }

void Grid::lockTile(int p_r, int p_c) {
    if (!GridObstaclesChecker::outside(p_r, p_c)) m_lockedTiles[p_r][p_c] = true;
}

// Goes down each column before moving to the next. With rows 3 to 6 of one column newly locked,
// the locks show after 0, 0.05, 0.10 and 0.15 seconds. Cells that already have a sprite are
// skipped and add no delay, so repeated calls are harmless.
void Grid::refreshLockedTiles() {
    double delay = 0;
    for (int c = 0; c < WIDTH; ++c) {
        for (int r = 0; r < HEIGHT; ++r) {
            if (!m_lockedTiles[r][c] || m_sprites[r][c] || m_services.renderSystem == nullptr) continue;
            auto sprite = m_services.renderSystem->createSprite();
            sprite->initialize(std::string(LOCK_TEXTURE));
            const double scale = gridScale * m_services.assetsScale();
            sprite->setScale(scale, scale);
            sprite->setPosition(cellX(c), cellY(r));
            if (m_containers->containerAfterTiles != nullptr) sprite->addToContainer(m_containers->containerAfterTiles);
            sprite->setVisible(false);
            // The callback holds a weak reference, because unlockTile may release the sprite
            // before its delay has passed.
            base::Ref<core::iSprite> shown = sprite.ref();
            m_actuators->addActuator(delay)->onComplete(this, [shown] {
                if (core::iSprite* lock = shown.live()) lock->setVisible(true);
            });
            m_sprites[r][c] = std::move(sprite);
            delay += LOCK_SHOW_GAP_S;
        }
    }
}

void Grid::unlockTile(int p_r, int p_c, double p_delay) {
    if (GridObstaclesChecker::outside(p_r, p_c)) return;
    // The flag is cleared at once even with a delay; only the picture lingers, and the board's
    // rules already treat the cell as unlocked.
    m_lockedTiles[p_r][p_c] = false;
    if (!m_sprites[p_r][p_c]) return;
    // The sprite moves into a shared handle, which the callback keeps alive until the delay ends.
    auto sprite = std::make_shared<base::Owned<core::iSprite>>(std::move(m_sprites[p_r][p_c]));
    // Emptying the slot now lets refreshLockedTiles make a new sprite if the cell is locked again
    // while the old one is still showing.
    m_sprites[p_r][p_c] = nullptr;
    if (p_delay <= 0) {
        *sprite = nullptr;
        return;
    }
    m_actuators->addActuator(p_delay)->onComplete(this, [sprite] { *sprite = nullptr; });
}

core::iSprite* Grid::lockSprite(int p_r, int p_c) const {
    if (GridObstaclesChecker::outside(p_r, p_c)) return nullptr;
    return m_sprites[p_r][p_c].get();
}

void Grid::onStart() {
    for (int r = 0; r < HEIGHT; ++r) {
        for (int c = 0; c < WIDTH; ++c) {
            if (m_grid[r][c]) m_grid[r][c]->onStart();
            if (m_obstaclesLine[r][c]) m_obstaclesLine[r][c]->onStart();
        }
    }
}

void Grid::onFrame(int p_milliseconds) {
    for (int c = 0; c < WIDTH; ++c) {
        for (int r = 0; r < HEIGHT; ++r) {
            // The pointer is copied so the tile outlives its own onFrame, even if that call takes
            // it off the board.
            if (const GridTilePtr tile = m_grid[r][c]) tile->onFrame(p_milliseconds);
        }
    }
}

void Grid::remove(int p_r, int p_c) {
    if (!GridObstaclesChecker::outside(p_r, p_c)) m_grid[p_r][p_c] = nullptr;
}

// The cell the tile came from is not cleared; a caller that moves a tile must empty or refill that
// cell itself, as swap does. Whatever tile stood in the target cell loses its place.
void Grid::addTileToPosition(const GridTilePtr& p_tile, int p_r, int p_c, int p_tweenSpeed) {
    if (!p_tile || GridObstaclesChecker::outside(p_r, p_c)) return;
    m_grid[p_r][p_c] = p_tile;
    p_tile->setPosition(p_r, p_c);
    p_tile->setTween(cellX(p_c), cellY(p_r), p_tweenSpeed != 0 ? p_tweenSpeed : m_tweenSpeed);
}

void Grid::swap(const GridTilePtr& p_tile1, const GridTilePtr& p_tile2, bool p_withTween) {
    if (!p_tile1 || !p_tile2) return;
    // All four coordinates are read before anything moves, because addTileToPosition rewrites a
    // tile's position. For tiles at (2, 3) and (2, 4), the second already reports (2, 3) after the
    // first call, and reading it then would send the first tile back to its own cell.
    const int r1 = p_tile1->r();
    const int c1 = p_tile1->c();
    const int r2 = p_tile2->r();
    const int c2 = p_tile2->c();
    addTileToPosition(p_tile2, r1, c1, SWAP_TICKS);
    addTileToPosition(p_tile1, r2, c2, SWAP_TICKS);
    // addTileToPosition starts a tween in either case, so an exchange at once has to stop both.
    if (p_withTween) return;
    p_tile1->stopTween();
    p_tile2->stopTween();
}

bool Grid::tilesMoving() const {
    for (const auto& row : m_grid) {
        for (const auto& tile : row) {
            if (tile && tile->tween()) return true;
        }
    }
    return false;
}

void Grid::_destroy() {
    // The actuators go first, so no delayed lock callback can run while the cells are being
    // emptied.
    m_actuators = nullptr;
    m_portals = nullptr;
    m_portalList.clear();
    m_obstaclesChecker = nullptr;
    // Their pictures hang in the tiles' layers, which go next.
    for (const auto& held : m_dyingObstacles) {
        // Obstacles whose effect has already ended read as null here and are passed over.
        if (GridObstacle* obstacle = held.live()) obstacle->destroy();
    }
    for (auto& row : m_grid) {
        for (auto& tile : row) {
            // Destroyed explicitly, since clearing the pointer alone would leave a tile alive
            // wherever something else still shares it.
            if (tile) tile->destroy();
            tile = nullptr;
        }
    }
    for (auto& row : m_sprites) {
        for (auto& sprite : row) sprite = nullptr;
    }
    for (auto& row : m_obstaclesLine) {
        for (auto& line : row) line = nullptr;
    }
    if (m_moveSimulator) m_moveSimulator->destroy();
    m_moveSimulator = nullptr;
    // Clips still playing go with the board that showed them.
    m_effectClips = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
