/*
 * Decides whether a cell can be hit, then breaks its obstacle and walls through GridOperations or
 * sends its tile through PlayerInput. Both methods look for an ordinary tile before an obstacle
 * tile, and apply() does nothing when neither exists.
 */
#include "game/powerups/PowerUpCrack.h"

#include "game/GameTurn.h"
#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/input/PlayerInput.h"

namespace game {

bool PowerUpCrack::canApplyAt(int p_r, int p_c) {
    Grid& grid = m_playerInput->grid();
    if (grid.getTileOnPosition(p_r, p_c)) return true;
    const GridTilePtr cell = grid.getObstacleTile(p_r, p_c);
    return cell && cell->obstacle() != nullptr && cell->obstacle()->totalPower() != -1;
}

void PowerUpCrack::apply(int p_r, int p_c) {
    Grid& grid = m_playerInput->grid();
    GridTilePtr tile = grid.getTileOnPosition(p_r, p_c);
    if (!tile) tile = grid.getObstacleTile(p_r, p_c);
    if (!tile) return;
    if (tile->obstacle() != nullptr) {
        const int step = m_gameTurn->generateStep;
        GridOperations operations(grid);
        operations.hitObstacleTotal(p_r, p_c, step, true);
        // The walls are hit only if the cell is not locked after the first hit. The wall above
        // belongs to row r - 1 as its bottom, and the left one to column c - 1 as its right.
        if (!grid.isTileLocked(p_r, p_c)) {
            operations.hitObstacleBottom(p_r, p_c, step, true);
            operations.hitObstacleBottom(p_r - 1, p_c, step, true);
            operations.hitObstacleRight(p_r, p_c, step, true);
            operations.hitObstacleRight(p_r, p_c - 1, step, true);
        }
    } else {
        m_playerInput->addToSnake(tile, true);
    }
    m_playerInput->onAddArmy();
    m_playerInput->flushArmy(false);
}

}  // namespace game
