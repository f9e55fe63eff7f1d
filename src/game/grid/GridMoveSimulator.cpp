/*
 * Moves the tiles by one gravity step in two passes: first falls and portal passages from the
 * bottom row up, then remaining falls and slides from the top row down. Both passes skip tiles
 * that have a tween, and a move starts one, so a tile makes one move per step. The first pass
 * locks the columns in which it moves tiles, and the slides of the second pass respect those
 * locks, which last one step. The record of cells that tiles have left lasts over many steps,
 * until a reset, and keeps slides and portals from leading a tile back.
 */
#include "game/grid/GridMoveSimulator.h"

#include <algorithm>

#include "game/grid/Grid.h"
#include "game/grid/GridPortals.h"

namespace game {

namespace {
constexpr int LAST_ROW = GRID_SIZE - 1;
constexpr int LAST_COLUMN = GRID_SIZE - 1;
// Columns up to this one try the slide down-left first, the others down-right.
constexpr int LAST_LEFT_FIRST_COLUMN = 3;
}  // namespace

GridMoveSimulator::GridMoveSimulator(TileGrid& p_grid, const GridObstaclesChecker& p_checker, int p_tileSize,
                                     const GridPortals* p_portals)
    : m_grid(&p_grid), m_checker(&p_checker), m_tileSize(p_tileSize), m_portals(p_portals) {}

bool GridMoveSimulator::movable(const GridTilePtr& p_tile) const {
    return p_tile && !p_tile->tween() && !p_tile->staticTile() && p_tile->canMove() &&
           !m_checker->isLocked(p_tile->r(), p_tile->c());
}

bool GridMoveSimulator::freeForFall(int p_r, int p_c) const {
    if (p_r >= LAST_ROW) return false;
    return !(*m_grid)[p_r + 1][p_c] && !m_checker->isObstacle(p_r + 1, p_c) &&
           !m_checker->isObstacleBottomLine(p_r, p_c);
}

bool GridMoveSimulator::outputFree(int p_r, int p_c) const {
    // An output in the bottom row never receives a tile.
    return p_r < LAST_ROW && !(*m_grid)[p_r][p_c];
}

// A locked cell shuts its side of the corner, and so does a tile that is total but not special. A
// cell outside the board or an empty unlocked one does not.
bool GridMoveSimulator::blockedForSliding(int p_r, int p_c) const {
    if (GridObstaclesChecker::outside(p_r, p_c)) return false;
    if (m_checker->isLocked(p_r, p_c)) return true;
    const GridTile* tile = (*m_grid)[p_r][p_c].get();
    return tile != nullptr && tile->isTotal() && !tile->isSpecial();
}

bool GridMoveSimulator::slideOpen(int p_r, int p_c, int p_dc) const {
    const int side = p_c + p_dc;
    if (p_r >= LAST_ROW || side < 0 || side > LAST_COLUMN) return false;
    if ((*m_grid)[p_r + 1][side] || m_checker->isObstacle(p_r + 1, side)) return false;
    // The four sides at the corner, seen from the sliding tile.
    const int leftOfEdge = std::min(p_c, side);
    // Two ways lead to the target: sideways then down, shut by upper or far, and down then
    // sideways, shut by near or lower. The four pairs below are the cases that shut both. For a
    // slide left from (2,4), upper and lower are the right lines of (2,3) and (3,3), near is the
    // bottom line of (2,4) and far that of (2,3).
    const bool upper = m_checker->isObstacleRightLine(p_r, leftOfEdge) || blockedForSliding(p_r, side);
    const bool near = m_checker->isObstacleBottomLine(p_r, p_c) || blockedForSliding(p_r + 1, p_c);
    const bool far = m_checker->isObstacleBottomLine(p_r, side);
    const bool lower = m_checker->isObstacleRightLine(p_r + 1, leftOfEdge);
    const bool closed = (near && far) || (upper && lower) || (upper && near) || (far && lower);
    return !closed;
}

// Reads row p_r + 1, so it runs only after slideOpen has ruled out the bottom row.
bool GridMoveSimulator::columnLockedForSliding(int p_column, int p_r) const {
    if (!m_lockedColumns[static_cast<std::size_t>(p_column)]) return false;
    // Nothing falls past a blocked or closed cell beside the tile.
    const bool besideClosed = m_checker->isObstacle(p_r, p_column) || m_checker->isObstacleBottomLine(p_r, p_column) ||
                              m_checker->isObstacle(p_r + 1, p_column);
    return !besideClosed;
}

bool GridMoveSimulator::hasLeft(const GridTilePtr& p_tile, int p_r, int p_c) const {
    const auto& visits = m_visits[p_r][p_c];
    // A visitor that has since been freed locks to null and so never equals the live tile.
    return std::any_of(visits.begin(), visits.end(),
                       [&](const std::weak_ptr<GridTile>& p_visitor) { return p_visitor.lock() == p_tile; });
}

void GridMoveSimulator::moveTile(int p_rs, int p_cs, int p_rd, int p_cd, bool p_throughPortal) {
    GridTilePtr tile = std::move((*m_grid)[p_rs][p_cs]);
    (*m_grid)[p_rs][p_cs] = nullptr;
    (*m_grid)[p_rd][p_cd] = tile;
    tile->setTween(p_cd * m_tileSize + Grid::gridOffsetX, p_rd * m_tileSize + Grid::gridOffsetY, m_tweenSpeed);
    tile->setPosition(p_rd, p_cd);
    if (m_writeFlag) tile->setWasMove(true);
    if (p_throughPortal) tile->setVisible(false);
    m_visits[p_rs][p_cs].push_back(tile);
    m_moved = true;
}

bool GridMoveSimulator::trySlide(const GridTilePtr& p_tile, int p_r, int p_c, int p_dc) {
    const int side = p_c + p_dc;
    if (!slideOpen(p_r, p_c, p_dc) || hasLeft(p_tile, p_r + 1, side)) return false;
    if (!columnLockedForSliding(side, p_r)) moveTile(p_r, p_c, p_r + 1, side, false);
    return true;
}

bool GridMoveSimulator::move(int p_tweenSpeed, bool p_writeFlag) {
    m_tweenSpeed = p_tweenSpeed;
    m_writeFlag = p_writeFlag;
    m_moved = false;
    // Falls and portals, bottom row first.
    for (int r = LAST_ROW; r >= 0; --r) {
        // Going upward, a fall empties its cell before the tile above is looked at, so a whole
        // stack drops together in one step.
        for (int c = 0; c <= LAST_COLUMN; ++c) {
            const GridTilePtr tile = (*m_grid)[r][c];
            if (!movable(tile)) continue;
            GridPortal* portal = m_portals != nullptr ? m_portals->getPortal(r, c) : nullptr;
            if (portal != nullptr) {
                const int outR = portal->portalOutput().r();
                const int outC = portal->portalOutput().c();
                // When the output is taken, or the tile has left that cell since the last reset,
                // the portal is passed over and a straight fall is still tried.
                if (outputFree(outR, outC) && !hasLeft(tile, outR, outC)) {
                    moveTile(r, c, outR, outC, true);
                    m_lockedColumns[static_cast<std::size_t>(c)] = true;
                    continue;
                }
            }
            if (freeForFall(r, c)) {
                moveTile(r, c, r + 1, c, false);
                m_lockedColumns[static_cast<std::size_t>(c)] = true;
            }
        }
    }
    // Falls and slides, top row first.
    for (int r = 0; r <= LAST_ROW; ++r) {
        for (int c = 0; c <= LAST_COLUMN; ++c) {
            const GridTilePtr tile = (*m_grid)[r][c];
            if (!movable(tile)) continue;
            if (m_portals != nullptr && m_portals->getPortal(r, c) != nullptr) continue;
            if (freeForFall(r, c)) {
                moveTile(r, c, r + 1, c, false);
                continue;
            }
            // Column 0 tries the left first too; slideOpen refuses column -1, and the tile then
            // tries the right.
            const int first = c <= LAST_LEFT_FIRST_COLUMN ? -1 : 1;
            if (!trySlide(tile, r, c, first)) trySlide(tile, r, c, -first);
        }
    }
    m_lockedColumns.fill(false);
    return m_moved;
}

void GridMoveSimulator::reset() {
    for (auto& row : m_visits) {
        for (auto& visits : row) visits.clear();
    }
}

// No step may run after this: move reads the grid and the checker without a null check.
void GridMoveSimulator::destroy() {
    reset();
    m_grid = nullptr;
    m_checker = nullptr;
    m_portals = nullptr;
    m_lockedColumns.fill(false);
}

}  // namespace game
