#include "game/enemy/orders/EnemyOrderMud.h"

#include "core/utils/MathUtil.h"
#include "game/GameTurn.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridSnakeChecker.h"

namespace game {

namespace {

constexpr const char* TYPE_MUD = "mud";

constexpr EnemyOrder::Spitting MUD = {
    .order = "mud",
    .countedType = TYPE_MUD,
    .logLine = "generate mud",
};

// Above, left, right, below.
constexpr int GROW_STEPS[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

}  // namespace

EnemyOrderMud::EnemyOrderMud() : EnemyOrder(MUD) {}

double EnemyOrderMud::processGrid(int, int p_step, double p_delay) {
    return p_step > 1 ? doGridAction(p_delay) : p_delay;
}

GridTilePtr EnemyOrderMud::getRandomTileForGrow(const GridTile& p_mud) const {
    const GridSnakeChecker walls(&grid()->obstaclesChecker());
    std::vector<GridTilePtr> found;
    for (const auto& step : GROW_STEPS) {
        GridTilePtr tile = grid()->getObstacleTile(p_mud.r() + step[0], p_mud.c() + step[1]);
        if (!tile || tile->obstacle() != nullptr || tile->locked()) continue;
        // An empty tile is taken across a wall; an item only without one between.
        if (tile->item() != nullptr) {
            const std::string type = tile->type();
            if (type == GridItem::TYPE_REWARD || type == GridItem::TYPE_BOX) continue;
            if (!walls.canConnect(&p_mud, tile.get(), true)) continue;
        }
        found.push_back(std::move(tile));
    }
    if (found.empty()) return nullptr;
    return found[static_cast<std::size_t>(core::MathUtil::getRandomFromArray(found))];
}

double EnemyOrderMud::doGridAction(double p_delay) {
    if (grid() == nullptr) return p_delay;
    // Mud the player hit this move stays as it is.
    if (services().gameTurn != nullptr && services().gameTurn->affectedMud) return p_delay;
    double delay = p_delay + ACTION_GAP_S;
    std::vector<GridTilePtr> mud;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr& tile = grid()->grid()[r][c];
            if (tile && tile->isType(TYPE_MUD) && tile->obstacle()->isActive()) mud.push_back(tile);
        }
    }
    for (const auto& tile : mud) {
        GridObstacle* obstacle = tile->obstacle();
        if (obstacle->level() < THICK_LEVEL) obstacle->setLevel(obstacle->level() + 1);
    }
    struct Pair {
        GridTilePtr source;
        GridTilePtr target;
    };
    std::vector<Pair> pairs;
    for (const auto& tile : mud) {
        if (GridTilePtr target = getRandomTileForGrow(*tile)) pairs.push_back({tile, std::move(target)});
    }
    if (pairs.empty()) return delay;
    const Pair& chosen = pairs[static_cast<std::size_t>(core::MathUtil::getRandomFromArray(pairs))];
    const GridEnemyObstacle* order = chosen.source->obstacle()->enemyOrder();
    std::shared_ptr<const iEnemyOrderDefinition> record = order != nullptr ? order->definition() : nullptr;
    // The target is held, not reserved: a later order of this phase may move
    // or clear it, and the mud lands where it then is.
    GridTilePtr target = chosen.target;
    addAction();
    afterOnLibraryClock(delay, [this, target, record] { grow(target, record); });
    return delay + ACTION_GAP_S;
}

void EnemyOrderMud::grow(const GridTilePtr& p_target, const std::shared_ptr<const iEnemyOrderDefinition>& p_record) {
    removeAction();
    if (grid() == nullptr) return;
    grid()->addEnemyOrder(p_target->r(), p_target->c(), p_record, true);
    // New mud starts thin (and fades in), whatever the source's level; a target
    // cleared meanwhile has no obstacle of its own and keeps the record's level.
    if (GridObstacle* obstacle = p_target->obstacle()) obstacle->setLevel(1);
}

}  // namespace game
