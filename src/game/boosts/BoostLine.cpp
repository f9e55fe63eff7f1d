/*
 * Works out the cells of a line from the boost's tile, and every step of the boost walks them.
 * While the chain is drawn, applyBoost gathers the tiles into m_tiles and the chain's lists, then
 * sets off boosts among them, and revertTile and hide take the visible changes back. At release
 * applyHit and showExplodeAnimation walk the line again, this time with the boost's own cell. Row
 * and column share these loops through along().
 */
#include "game/boosts/BoostLine.h"

#include <cstdlib>

#include "game/GameTurn.h"
#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/grid/GridSnake.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"

namespace game {

namespace {

// Close to pi / 2: a quarter turn from the row's shot, which is drawn at 0.
constexpr double VERTICAL_SHOT_RADIANS = 1.57;

}  // namespace

BoostLine::BoostLine(const ProgressBoost& p_boost, GameTurn& p_gameTurn, base::Owned<BoostGraphics> p_graphics,
                     bool p_horizontal)
    : BoostBase(p_boost, p_gameTurn, std::move(p_graphics)), m_horizontal(p_horizontal) {
    // A picker is set off only along a column.
    if (p_horizontal) {
        m_sets = {HORIZONTAL, VERTICAL, RANDOM_RECOLOR, ACTIVATOR};
    } else {
        m_sets = {HORIZONTAL, VERTICAL, PICKER, ACTIVATOR, RANDOM_RECOLOR};
    }
}

// May give a cell off the board, so callers test outside() first: on a row, column 2 with distance
// 3 and side -1 gives column -1.
BoostLine::Cell BoostLine::along(const GridTile& p_tile, int p_distance, int p_side) const {
    if (m_horizontal) return {p_tile.r(), p_tile.c() + p_side * p_distance};
    return {p_tile.r() + p_side * p_distance, p_tile.c()};
}

void BoostLine::applyBoost(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                           GridTileList& p_rewards) {
    const int reach = power();
    for (int d = 1; d <= reach; ++d) {
        // Near cells come first: power 2 on a row at column 4 visits columns 3, 5, 2, 6.
        for (const int side : {-1, 1}) {
            const Cell cell = along(p_tile, d, side);
            // A locked cell is passed over but does not stop the line; the cells behind it are
            // still reached.
            if (GridObstaclesChecker::outside(cell.r, cell.c) || p_grid.isTileLocked(cell.r, cell.c)) continue;
            const GridTilePtr tile = p_grid.getTileOnPosition(cell.r, cell.c);
            if (tile && !taken(*tile, p_snake, p_tilesByBoost, p_rewards)) {
                if (isRewardOrBox(*tile)) {
                    // revertTile takes off this same amount under the same isRewardOrBox test, so
                    // the two must change together.
                    tile->addScale(REWARD_GROWTH);
                    p_rewards.push_back(tile);
                } else {
                    p_tilesByBoost.push_back(tile);
                }
                tile->overrideAlpha(1);
                m_tiles.push_back(tile);
            }
            // Outside the tile test on purpose: an empty cell, or one whose tile is already taken,
            // still shows its circle.
            if (m_graphics) m_graphics->addCircle(cell.c, cell.r);
        }
    }
    // Set off only after the whole line is listed, so a boost activated here finds these tiles
    // already taken. The copy keeps the loop valid if m_tiles changes meanwhile.
    const GridTileList reached = m_tiles;
    for (const GridTilePtr& tile : reached) activate(tile, m_sets, p_snake, p_grid, p_tilesByBoost, p_rewards);
}

void BoostLine::hide(GridSnake*) {
    for (const GridTilePtr& tile : m_tiles) {
        if (tile) tile->restoreAlpha();
    }
    if (m_graphics) m_graphics->destroyCircles();
}

void BoostLine::revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                           GridTileList& p_rewards) {
    if (isRewardOrBox(p_tile)) p_tile.addScale(-REWARD_GROWTH);
    BoostBase::revertTile(p_snake, p_tile, p_tilesByBoost, p_rewards);
}

void BoostLine::applyHit(GridTile& p_tile, Grid& p_grid) {
    const int step = m_gameTurn->generateStep;
    const int reach = power();
    GridOperations operations(p_grid);
    for (int d = -reach; d <= reach; ++d) {
        // d = -2 becomes distance 2 on side -1; d = 0 is the boost's own cell.
        const Cell cell = along(p_tile, std::abs(d), d < 0 ? -1 : 1);
        if (GridObstaclesChecker::outside(cell.r, cell.c)) continue;
        // Comes before the lock test, so locked cells get this hit too; the edge hits below are
        // for unlocked cells only.
        operations.hitObstacleTotal(cell.r, cell.c, step, false);
        if (p_grid.isTileLocked(cell.r, cell.c)) continue;
        if (m_horizontal) {
            operations.hitObstacleRight(cell.r, cell.c, step, false);
            // The left edge is the right edge of the cell one column back; likewise the top edge
            // is the bottom of the cell above.
            operations.hitObstacleRight(cell.r, cell.c - 1, step, false);
            operations.hitObstacleBottom(cell.r, cell.c, step, false);
            operations.hitObstacleBottom(cell.r - 1, cell.c, step, false);
        } else {
            operations.hitObstacleBottom(cell.r, cell.c, step, false);
            operations.hitObstacleBottom(cell.r - 1, cell.c, step, false);
            operations.hitObstacleRight(cell.r, cell.c, step, false);
            operations.hitObstacleRight(cell.r, cell.c - 1, step, false);
        }
    }
}

void BoostLine::showExplodeAnimation(GridTile& p_tile) {
    const GridColor colour = GridTile::getColorByItem(p_tile.connectID()).value_or(GridColor{1, 1, 1});
    const int reach = power();
    for (int d = -reach; d <= reach; ++d) {
        const Cell cell = along(p_tile, std::abs(d), d < 0 ? -1 : 1);
        if (GridObstaclesChecker::outside(cell.r, cell.c)) continue;
        // Both sides blast together, moving outwards: 0 s at the own cell, 0.25 s beside it, 0.75
        // s at distance 3.
        drawExplode(BLAST_GAP_S * std::abs(d), cell.r, cell.c, colour);
    }
    // Must follow the loop, since this shot takes the colour of the last blast.
    if (m_graphics) m_graphics->drawExplodeSecondary(p_tile.r(), p_tile.c(), m_horizontal ? 0 : VERTICAL_SHOT_RADIANS);
}

// Only lists tiles and marks nothing. Unlike applyBoost it tests neither locks nor whether a tile
// is taken.
GridTileList BoostLine::getTilesForMoveReward(GridTile& p_tile, Grid& p_grid) {
    GridTileList tiles;
    const int reach = power();
    for (int d = 1; d <= reach; ++d) {
        for (const int side : {1, -1}) {
            const Cell cell = along(p_tile, d, side);
            if (GridObstaclesChecker::outside(cell.r, cell.c)) continue;
            if (GridTilePtr tile = p_grid.getTileOnPosition(cell.r, cell.c)) tiles.push_back(tile);
        }
    }
    return tiles;
}

}  // namespace game
