/*
 * Moves the worms one cell per enemy turn, from step 2 on, and walls in the cells they reach.
 * doGridAction picks a neighbour for each worm and bury changes the grid at once. onBuryStart then
 * eats the item, onBuryFinish chooses a side and starts the worm's clip, and onEndAnimation sets
 * the wall. One shared Move is handed from step to step, and one pending action spans it. Without
 * graphics the shrinking and growing are skipped and these steps call each other directly.
 */
#include "game/enemy/orders/EnemyOrderWorm.h"

#include "base/Tween.h"
#include "core/tweens/QMActuator.h"
#include "core/utils/MathUtil.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/grid/obstacles/GridObstacleLine.h"

namespace game {

namespace {

constexpr const char* TYPE_WORM = "worm";

constexpr EnemyOrder::Spitting WORM = {
    .order = "worm",
    .countedType = TYPE_WORM,
    .logLine = "generate worm",
    .staggered = false,
};

// A worm leaves no wall on the top or left of the first row or column it may
// reach from inside: those edges start at row and column 2.
constexpr int FIRST_INNER = 2;
// The last index is GRID_SIZE - 1, so a row or column up to this one still has a neighbour beyond
// it, and a wall there is not on the outer edge.
constexpr int LAST_INNER = GRID_SIZE - 2;

}  // namespace

EnemyOrderWorm::EnemyOrderWorm() : EnemyOrder(WORM) {}

double EnemyOrderWorm::processGrid(int, int p_step, double p_delay) {
    return p_step > 1 ? doGridAction(p_delay) : p_delay;
}

GridTilePtr EnemyOrderWorm::getRandomTileForMove(const GridTile& p_worm) const {
    std::vector<GridTilePtr> found;
    // Walls and corners do not stop a worm: it burrows.
    for (const auto& tile : neighbours(p_worm.r(), p_worm.c())) {
        if (tile->obstacle() != nullptr || tile->locked()) continue;
        // A cell without an item is a valid target; one with an item must also pass isCandidate.
        if (tile->item() != nullptr && !isCandidate(tile.get())) continue;
        found.push_back(tile);
    }
    // An empty list has no index to draw, so it is caught before the random pick.
    if (found.empty()) return nullptr;
    return found[static_cast<std::size_t>(core::MathUtil::getRandomFromArray(found))];
}

double EnemyOrderWorm::doGridAction(double p_delay) {
    if (grid() == nullptr) return p_delay;
    // The worms are listed before the first one moves. A worm that moved down or right during the
    // scan would be met again and move twice.
    std::vector<GridTilePtr> worms;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr& tile = grid()->grid()[r][c];
            if (tile && tile->isType(TYPE_WORM)) worms.push_back(tile);
        }
    }
    double delay = p_delay;
    for (const auto& worm : worms) {
        GridTilePtr target = getRandomTileForMove(*worm);
        if (!target) continue;
        // getRandomTileForMove passes over locked tiles, so a target already taken is not offered
        // to another worm.
        target->lockForOrder();
        bury(worm, target, delay);
        delay += ACTION_GAP_S;
    }
    return delay;
}

void EnemyOrderWorm::bury(const GridTilePtr& p_worm, const GridTilePtr& p_target, double p_delay) {
    auto move = std::make_shared<Move>();
    move->worm = p_worm;
    move->eaten = p_target;
    if (const GridEnemyObstacle* order = p_worm->obstacle()->enemyOrder()) {
        move->record = std::dynamic_pointer_cast<const EnemyWormDefinition>(order->definition());
    }
    // Kept because the shrinking tween takes the scale to 0, and onBuryStart has to grow the worm
    // back to this size.
    move->scale = p_worm->scale();
    m_moves.push_back(move);
    addAction();
    // The board changes at once, so later worms and kinds see the worm moved.
    const int r = p_target->r();
    const int c = p_target->c();
    // The worm's old cell must be cleared before setPosition, which overwrites the row and column
    // read here.
    grid()->remove(p_worm->r(), p_worm->c());
    grid()->remove(r, c);
    grid()->grid()[r][c] = p_worm;
    p_worm->setPosition(r, c);
    if (core::iSprite* picture = p_worm->obstacle()->image()) {
        picture->setVisible(true);
        const GraphicContainers* containers = services().containers;
        if (containers != nullptr && containers->containerParticles != nullptr) {
            picture->addToContainer(containers->containerParticles);
        }
    }
    if (!graphicsOn()) {
        onBuryStart(move);
        return;
    }
    // The worm shrinks for 0.5 s once p_delay has passed and grows for another 0.5 s, so its clip
    // starts about one second after its slot in the queue.
    afterOnLibraryClock(p_delay, [this, move] {
        core::QMActuator::create(move->worm.get(), BURY_S,
                                 {base::prop(&GridTile::scale, &GridTile::setObstacleScale, 0.0)}, false)
            ->onComplete(this, [this, move] { onBuryStart(move); });
    });
}

void EnemyOrderWorm::onBuryStart(const std::shared_ptr<Move>& p_move) {
    GridTile& worm = *p_move->worm;
    // The icon changes cells while the worm is shrunk to nothing, so the move itself is not seen.
    worm.setIconPosition(Grid::cellX(worm.c()), Grid::cellY(worm.r()));
    p_move->eaten->removeItem();
    p_move->eaten->destroy();
    // The tile left the grid in bury, so the move gives up its hold as soon as the tile is
    // destroyed.
    p_move->eaten = nullptr;
    if (!graphicsOn()) {
        onBuryFinish(p_move);
        return;
    }
    core::QMActuator::create(p_move->worm.get(), BURY_S,
                             {base::prop(&GridTile::scale, &GridTile::setObstacleScale, p_move->scale)}, false)
        ->onComplete(this, [this, p_move] { onBuryFinish(p_move); });
}

std::vector<EnemyOrderWorm::Side> EnemyOrderWorm::freeSides(int p_r, int p_c) const {
    std::vector<Side> sides;
    if (grid() == nullptr) return sides;
    // A tile's line records only its bottom and right walls. The top of cell (3, 4) is therefore
    // looked up as the bottom of (2, 4), and its left side as the right of (3, 3).
    const auto wall = [this](int p_row, int p_column) { return grid()->getObstacleLine(p_row, p_column); };
    if (p_r >= FIRST_INNER) {
        const GridObstacleLine* above = wall(p_r - 1, p_c);
        if (above == nullptr || !above->isBottom()) sides.push_back(TOP);
    }
    if (p_c >= FIRST_INNER) {
        const GridObstacleLine* left = wall(p_r, p_c - 1);
        if (left == nullptr || !left->isRight()) sides.push_back(LEFT);
    }
    // A cell that already has walls may get one on the board's outer edge.
    if (const GridObstacleLine* own = wall(p_r, p_c)) {
        if (!own->isBottom()) sides.push_back(BOTTOM);
        if (!own->isRight()) sides.push_back(RIGHT);
    } else {
        if (p_r <= LAST_INNER) sides.push_back(BOTTOM);
        if (p_c <= LAST_INNER) sides.push_back(RIGHT);
    }
    return sides;
}

void EnemyOrderWorm::onBuryFinish(const std::shared_ptr<Move>& p_move) {
    const GridTile& worm = *p_move->worm;
    const std::vector<Side> sides = freeSides(worm.r(), worm.c());
    // With no free side the move still runs to its end, so that its action is closed, but it sets
    // no wall.
    p_move->side = sides.empty() ? NONE : sides[static_cast<std::size_t>(core::MathUtil::getRandomFromArray(sides))];
    GridObstacle* obstacle = worm.obstacle();
    // Without an obstacle there is no clip to wait for, so the move ends here.
    if (obstacle == nullptr) {
        onEndAnimation(p_move);
        return;
    }
    // Both the time limit and the clip's callback lead to onEndAnimation. If the clip ends after 1
    // s the wall is set then, and the call at 3 s finds walled set and returns.
    if (graphicsOn()) afterOnLibraryClock(ACTION_LIMIT_S, [this, p_move] { onEndAnimation(p_move); });
    obstacle->onGridAction(base::lifeOf(this), [this, p_move] { onEndAnimation(p_move); });
}

void EnemyOrderWorm::onEndAnimation(const std::shared_ptr<Move>& p_move) {
    if (p_move->walled || m_destroyed) return;
    p_move->walled = true;
    const GridTile& worm = *p_move->worm;
    const EnemyWormDefinition* record = p_move->record.get();
    // A worm whose obstacle carried no worm record still moves and eats, but leaves no wall.
    if (grid() != nullptr && record != nullptr && p_move->side != NONE) {
        const int r = worm.r();
        const int c = worm.c();
        const auto& kind = record->obstacle_edge_definition;
        const int power = record->level_edge;
        const GraphicContainers* containers = services().containers;
        core::iDisplayObject* walls = containers != nullptr ? containers->containerBelowTiles : nullptr;
        core::iDisplayObject* effects = containers != nullptr ? containers->containerParticles : nullptr;
        GridOperations board(*grid());
        // The first kind and power are for the right wall, the second for the bottom one. LEFT and
        // TOP thus go to the neighbouring cell: LEFT of (3, 4) is set as the right wall of (3, 3).
        switch (p_move->side) {
            case LEFT:
                board.setObstacleLine(r, c - 1, kind, nullptr, power, 0, walls, effects);
                break;
            case RIGHT:
                board.setObstacleLine(r, c, kind, nullptr, power, 0, walls, effects);
                break;
            case TOP:
                board.setObstacleLine(r - 1, c, nullptr, kind, 0, power, walls, effects);
                break;
            case BOTTOM:
                board.setObstacleLine(r, c, nullptr, kind, 0, power, walls, effects);
                break;
            case NONE:
                break;
        }
    }
    // The move leaves the list before its action closes, so movesPending no longer counts it by
    // then.
    std::erase(m_moves, p_move);
    removeAction();
}

}  // namespace game
