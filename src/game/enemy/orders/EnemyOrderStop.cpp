/*
 * Counts the stops down from step 2 of the enemy turn on and removes those that have run out. The
 * grid's locks are refreshed when a stop lands, while their release is left to removeObstacle.
 */
#include "game/enemy/orders/EnemyOrderStop.h"

#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"

namespace game {

namespace {

constexpr const char* TYPE_STOP = "stop";

constexpr EnemyOrder::Spitting STOP = {
    .order = "stop",
    .countedType = TYPE_STOP,
    .logLine = "generate stop",
    .testObstacle = false,
    .staggered = false,
    .sound = "sfx_enemy_spit_slime_01",
    .lastRow = 0,
};

}  // namespace

EnemyOrderStop::EnemyOrderStop() : EnemyOrder(STOP) {}

double EnemyOrderStop::processGrid(int, int p_step, double p_delay) {
    return p_step > 1 ? doGridAction(p_delay) : p_delay;
}

double EnemyOrderStop::doGridAction(double p_delay) {
    if (grid() == nullptr) return p_delay;
    double delay = p_delay;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr tile = grid()->grid()[r][c];
            if (!tile || !tile->isType(TYPE_STOP)) continue;
            const int moves = tile->movesToEnemyOrder();
            // A stop at 2 goes to 1 in this pass and is removed in the next.
            if (moves > 1) {
                tile->setMovesToEnemyOrder(moves - 1);
                continue;
            }
            // Phase 1 does not wait for the locks to go: no pending action.
            delay = GridOperations(*grid()).removeObstacle(*tile, true, false);
        }
    }
    // When no stop ran out, this is still the p_delay that came in.
    return delay;
}

// The refresh waits for the landing, because a spit still in the air has not yet put its stop on
// the tile.
void EnemyOrderStop::onLanded(Spit&) {
    if (grid() != nullptr) grid()->refreshLockedTiles();
}

}  // namespace game
