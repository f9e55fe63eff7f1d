/*
 * Resolves questions about closed cells, edges and corners into lookups in three arrays indexed by
 * row, then column. A wall is stored once, as the right or bottom line of one cell, so left and
 * top questions are put to the neighbour. The edge methods combine such a line with the
 * neighbour's own state, while the corner methods use lines alone.
 */
#include "game/grid/obstacles/GridObstaclesChecker.h"

#include "game/grid/GridTile.h"
#include "game/grid/obstacles/GridObstacleLine.h"

namespace game {

// Keeps only the addresses of the arrays, so they must outlive the checker.
GridObstaclesChecker::GridObstaclesChecker(const TileGrid& p_grid, const LineGrid& p_lines, const LockGrid& p_locked)
    : m_lines(&p_lines), m_grid(&p_grid), m_locked(&p_locked) {}

bool GridObstaclesChecker::isLocked(int p_r, int p_c) const {
    // The range test must come first, because std::array's operator[] does not check its index.
    if (outside(p_r, p_c) || m_locked == nullptr) return false;
    return (*m_locked)[p_r][p_c];
}

bool GridObstaclesChecker::isObstacle(int p_r, int p_c, bool p_ignoreDiagonalObstacle) const {
    // A cell off the board counts as open, so callers test the board's limits themselves.
    if (outside(p_r, p_c) || m_grid == nullptr) return false;
    // Asked before the tile is looked at, so a locked cell without a tile is still closed.
    if (isLocked(p_r, p_c)) return true;
    const GridTile* tile = (*m_grid)[p_r][p_c].get();
    if (tile == nullptr) return false;
    if (p_ignoreDiagonalObstacle && tile->isSpecial()) return false;
    return tile->isTotal();
}

bool GridObstaclesChecker::isObstacleRightLine(int p_r, int p_c) const {
    if (outside(p_r, p_c) || m_lines == nullptr) return false;
    const GridObstacleLine* line = (*m_lines)[p_r][p_c].get();
    return line != nullptr && line->isRight();
}

bool GridObstaclesChecker::isObstacleBottomLine(int p_r, int p_c) const {
    if (outside(p_r, p_c) || m_lines == nullptr) return false;
    const GridObstacleLine* line = (*m_lines)[p_r][p_c].get();
    return line != nullptr && line->isBottom();
}

// With p_orderMode only the wall counts, not what stands in the neighbour. In column 0 both
// lookups go to column -1 and give false.
bool GridObstaclesChecker::isObstacleLeft(int p_r, int p_c, bool p_ignoreDiagonalObstacle, bool p_orderMode) const {
    return isObstacleRightLine(p_r, p_c - 1) || (!p_orderMode && isObstacle(p_r, p_c - 1, p_ignoreDiagonalObstacle));
}

bool GridObstaclesChecker::isObstacleRight(int p_r, int p_c, bool p_ignoreDiagonalObstacle, bool p_orderMode) const {
    return isObstacleRightLine(p_r, p_c) || (!p_orderMode && isObstacle(p_r, p_c + 1, p_ignoreDiagonalObstacle));
}

bool GridObstaclesChecker::isObstacleBottom(int p_r, int p_c, bool p_ignoreDiagonalObstacle, bool p_orderMode) const {
    return isObstacleBottomLine(p_r, p_c) || (!p_orderMode && isObstacle(p_r + 1, p_c, p_ignoreDiagonalObstacle));
}

bool GridObstaclesChecker::isObstacleTop(int p_r, int p_c, bool p_ignoreDiagonalObstacle, bool p_orderMode) const {
    return isObstacleBottomLine(p_r - 1, p_c) || (!p_orderMode && isObstacle(p_r - 1, p_c, p_ignoreDiagonalObstacle));
}

// Closed by a straight wall through the corner, or by an L around the start or the target cell. An
// L around either of the other two cells leaves the diagonal open.
bool GridObstaclesChecker::cornerClosed(bool p_horizontalA, bool p_horizontalB, bool p_verticalA, bool p_verticalB,
                                        bool p_startA, bool p_startB, bool p_targetA, bool p_targetB) {
    return (p_horizontalA && p_horizontalB) || (p_verticalA && p_verticalB) || (p_startA && p_startB) ||
           (p_targetA && p_targetB);
}

// From (2,2) to (3,3), the lines below (2,2) and right of (3,2) only box in (3,2), so the corner
// stays open.
bool GridObstaclesChecker::isObstacleRightBottom(int r, int c, bool) const {
    const bool b0 = isObstacleBottomLine(r, c), b1 = isObstacleBottomLine(r, c + 1);
    const bool r0 = isObstacleRightLine(r, c), r1 = isObstacleRightLine(r + 1, c);
    return cornerClosed(b0, b1, r0, r1, r0, b0, b1, r1);
}

bool GridObstaclesChecker::isObstacleLeftBottom(int r, int c, bool) const {
    const bool b0 = isObstacleBottomLine(r, c), b1 = isObstacleBottomLine(r, c - 1);
    const bool r0 = isObstacleRightLine(r, c - 1), r1 = isObstacleRightLine(r + 1, c - 1);
    return cornerClosed(b0, b1, r0, r1, r0, b0, b1, r1);
}

bool GridObstaclesChecker::isObstacleRightTop(int r, int c, bool) const {
    const bool b0 = isObstacleBottomLine(r - 1, c), b1 = isObstacleBottomLine(r - 1, c + 1);
    const bool r0 = isObstacleRightLine(r, c), r1 = isObstacleRightLine(r - 1, c);
    return cornerClosed(b0, b1, r0, r1, r0, b0, b1, r1);
}

// The target's bottom line is b1 and its right line is r1, both stored on the target itself.
bool GridObstaclesChecker::isObstacleLeftTop(int r, int c, bool) const {
    const bool b0 = isObstacleBottomLine(r - 1, c), b1 = isObstacleBottomLine(r - 1, c - 1);
    const bool r0 = isObstacleRightLine(r, c - 1), r1 = isObstacleRightLine(r - 1, c - 1);
    return cornerClosed(b0, b1, r0, r1, r0, b0, b1, r1);
}

}  // namespace game
