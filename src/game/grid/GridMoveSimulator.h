// Gravity, one step at a time, on the live board or a planning copy: straight
// falls, passages through portals, and slides down past obstacles and walls.
// The step is deterministic (fixed scan orders and preferences, no chance) so
// that the planned and the played refill make the same moves.
#pragma once

#include <array>
#include <vector>

#include "game/grid/GridTile.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"

namespace game {

class GridPortals;

class GridMoveSimulator {
public:
    GridMoveSimulator(TileGrid& p_grid, const GridObstaclesChecker& p_checker, int p_tileSize,
                      const GridPortals* p_portals);

    // One gravity step; true when any tile moved. Each moved tile tweens over
    // p_tweenSpeed ticks; with p_writeFlag it is marked as moved.
    bool move(int p_tweenSpeed, bool p_writeFlag);
    // The board marks a column that a new tile enters in this step.
    std::array<bool, GRID_SIZE>& lockedColumns() { return m_lockedColumns; }
    // Forgets which tiles left which cells; at the end of a refill.
    void reset();
    void destroy();

private:
    bool movable(const GridTilePtr& p_tile) const;
    bool freeForFall(int p_r, int p_c) const;
    bool outputFree(int p_r, int p_c) const;
    bool blockedForSliding(int p_r, int p_c) const;
    bool slideOpen(int p_r, int p_c, int p_dc) const;
    bool columnLockedForSliding(int p_column, int p_r) const;
    bool hasLeft(const GridTilePtr& p_tile, int p_r, int p_c) const;
    // Tries the slide toward p_dc; true when the direction was taken or refused
    // for a locked column (so the other is not tried).
    bool trySlide(const GridTilePtr& p_tile, int p_r, int p_c, int p_dc);
    void moveTile(int p_rs, int p_cs, int p_rd, int p_cd, bool p_throughPortal);

    TileGrid* m_grid;
    const GridObstaclesChecker* m_checker;
    int m_tileSize;
    const GridPortals* m_portals;
    std::array<bool, GRID_SIZE> m_lockedColumns{};
    GridArray<std::vector<std::weak_ptr<GridTile>>> m_visits;
    int m_tweenSpeed = 0;
    bool m_writeFlag = false;
    bool m_moved = false;
};

}  // namespace game
