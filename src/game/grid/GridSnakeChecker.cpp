/*
 * Decides whether a chain may step from one tile to another. canConnect turns away missing,
 * blocked and repeated tiles first, then uses the row and column differences to ask the obstacle
 * checker about the wall in between. That checker may be null, and then no cell is blocked and no
 * wall stands.
 */
#include "game/grid/GridSnakeChecker.h"

namespace game {

bool GridSnakeChecker::R(int p_r, int p_c) const {
    return m_obstacles != nullptr && m_obstacles->isObstacleRightLine(p_r, p_c);
}

bool GridSnakeChecker::B(int p_r, int p_c) const {
    return m_obstacles != nullptr && m_obstacles->isObstacleBottomLine(p_r, p_c);
}

bool GridSnakeChecker::blocked(int p_r, int p_c) const {
    return m_obstacles != nullptr && m_obstacles->isObstacle(p_r, p_c);
}

bool GridSnakeChecker::canConnect(const GridTile* p_last, const GridTile* p_current, bool p_orderMode) const {
    if (p_current == nullptr) return false;
    const int r = p_current->r();
    const int c = p_current->c();
    if (!p_orderMode && blocked(r, c)) return false;
    if (p_last == p_current) return false;
    // At the start of a chain there is no step to test, so only a boost that cannot be first
    // refuses.
    if (p_last == nullptr) {
        const BoostInGrid* boost = p_current->boost();
        return boost == nullptr || boost->canBeFirst();
    }
    const int lr = p_last->r();
    const int lc = p_last->c();
    const int dr = r - lr;
    const int dc = c - lc;
    const bool lastBlocked = !p_orderMode && blocked(lr, lc);
    if (dr == 0 && dc == 1) return !R(lr, lc) && !lastBlocked;
    // Walls are asked for by a cell's right or bottom line, so a step from (2,3) to (2,2) tests
    // the right line of (2,2).
    if (dr == 0 && dc == -1) return !R(lr, lc - 1) && !lastBlocked;
    if (dr == 1 && dc == 0) return !B(lr, lc);
    if (dr == -1 && dc == 0) return !B(lr - 1, lc) && !lastBlocked;
    if (m_obstacles == nullptr) return true;
    // Diagonal steps: only the walls at the shared corner count.
    if (dr == 1 && dc == 1) return !m_obstacles->isObstacleRightBottom(lr, lc);
    if (dr == 1 && dc == -1) return !m_obstacles->isObstacleLeftBottom(lr, lc);
    if (dr == -1 && dc == 1) return !m_obstacles->isObstacleRightTop(lr, lc);
    if (dr == -1 && dc == -1) return !m_obstacles->isObstacleLeftTop(lr, lc);
    return true;
}

}  // namespace game
