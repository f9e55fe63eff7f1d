/*
 * Recolours the tiles around each chameleon, once when it lands and again from processGrid on
 * later turns. Both paths meet in doRecolor, while doGridAction alone keeps the countdown and
 * removes a chameleon whose countdown has run out.
 */
#include "game/enemy/orders/EnemyOrderMassRecolor.h"

#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/iGameLevel.h"

namespace game {

namespace {

constexpr const char* TYPE_MASS_RECOLOR = "massrecolor";

constexpr EnemyOrder::Spitting MASS_RECOLOR = {
    .order = "massrecolor",
    .countedType = TYPE_MASS_RECOLOR,
    .logLine = "generate mass recolor",
    .lastRow = 0,
    .logInfo = false,
};

}  // namespace

EnemyOrderMassRecolor::EnemyOrderMassRecolor() : EnemyOrder(MASS_RECOLOR) {}

void EnemyOrderMassRecolor::onLanded(Spit& p_spit) {
    // The landing may have left something else on the tile, so its type is checked before anything
    // is recoloured.
    if (p_spit.tile->isType(TYPE_MASS_RECOLOR)) doRecolor(*p_spit.tile);
}

double EnemyOrderMassRecolor::processGrid(int, int p_step, double p_delay) {
    if (p_step > 1) doGridAction();
    return p_delay;
}

void EnemyOrderMassRecolor::doGridAction() {
    if (grid() == nullptr) return;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr tile = grid()->grid()[r][c];
            if (!tile || !tile->isType(TYPE_MASS_RECOLOR)) continue;
            const int moves = tile->movesToEnemyOrder();
            // A countdown of 3 recolours at 3 and at 2, then the chameleon is removed at 1 without
            // recolouring. An endless one skips the subtraction, which would otherwise change its
            // marker value.
            if (moves == ENDLESS || moves > 1) {
                if (moves != ENDLESS) tile->setMovesToEnemyOrder(moves - 1);
                doRecolor(*tile);
                continue;
            }
            GridOperations(*grid()).removeObstacle(*tile, true, false);
        }
    }
}

void EnemyOrderMassRecolor::doRecolor(GridTile& p_tile) {
    if (GridObstacle* obstacle = p_tile.obstacle())
        obstacle->onGridAction(this, &EnemyOrderMassRecolor::onRecolorShown);
    if (services().level == nullptr) return;
    for (const auto& tile : neighbours(p_tile.r(), p_tile.c())) {
        if (!isCandidate(tile.get())) continue;
        // Each neighbour draws its own colour, never the one it has.
        const int colour = services().level->getRandomArmy(tile->connectID());
        // Zero means no colour was drawn, and the neighbour keeps its own.
        if (colour == 0) continue;
        tile->changeColor(colour);
        tile->applyColor();
    }
}

}  // namespace game
