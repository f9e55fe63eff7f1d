// Answers, over one 7 x 7 board, whether a cell, the edge between two cells or
// the corner between four is closed. It reads the cells, the walls and the stop
// locks at the moment of each question and changes nothing, so any number of
// checkers may look at the same board.
#pragma once

#include <array>
#include <memory>

#include "base/Object.h"
#include "core/AbstractClass.h"

namespace game {

class GridObstacleLine;
class GridTile;

constexpr int GRID_SIZE = 7;
template <class T>
using GridArray = std::array<std::array<T, GRID_SIZE>, GRID_SIZE>;
using TileGrid = GridArray<std::shared_ptr<GridTile>>;
// The wall lines, owned by the board.
using LineGrid = GridArray<base::Owned<GridObstacleLine>>;
using LockGrid = GridArray<bool>;

class GridObstaclesChecker : public core::AbstractClass {
public:
    GridObstaclesChecker(const TileGrid& p_grid, const LineGrid& p_lines, const LockGrid& p_locked);

    static bool outside(int p_r, int p_c) { return p_r < 0 || p_c < 0 || p_r >= GRID_SIZE || p_c >= GRID_SIZE; }

    bool isLocked(int p_r, int p_c) const;
    // Locked, or under a standing obstacle; with p_ignoreDiagonalObstacle an
    // enemy's obstacle does not count, a lock always does.
    bool isObstacle(int p_r, int p_c, bool p_ignoreDiagonalObstacle = false) const;
    bool isObstacleRightLine(int p_r, int p_c) const;
    bool isObstacleBottomLine(int p_r, int p_c) const;
    bool isObstacleLeft(int p_r, int p_c, bool p_ignoreDiagonalObstacle = false, bool p_orderMode = false) const;
    bool isObstacleRight(int p_r, int p_c, bool p_ignoreDiagonalObstacle = false, bool p_orderMode = false) const;
    bool isObstacleBottom(int p_r, int p_c, bool p_ignoreDiagonalObstacle = false, bool p_orderMode = false) const;
    bool isObstacleTop(int p_r, int p_c, bool p_ignoreDiagonalObstacle = false, bool p_orderMode = false) const;
    // Whether the walls close the corner toward that diagonal neighbour.
    bool isObstacleRightBottom(int p_r, int p_c, bool p_unused = false) const;
    bool isObstacleLeftBottom(int p_r, int p_c, bool p_unused = false) const;
    bool isObstacleRightTop(int p_r, int p_c, bool p_unused = false) const;
    bool isObstacleLeftTop(int p_r, int p_c, bool p_unused = false) const;

    const TileGrid& grid() const { return *m_grid; }

private:
    // Two of the four segments at a corner close it when they separate the cells.
    static bool cornerClosed(bool p_horizontalA, bool p_horizontalB, bool p_verticalA, bool p_verticalB, bool p_startA,
                             bool p_startB, bool p_targetA, bool p_targetB);

    const LineGrid* m_lines;
    const TileGrid* m_grid;
    const LockGrid* m_locked;
};

}  // namespace game
