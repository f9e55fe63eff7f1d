// The step test of the chain: whether a tile may follow another, given the
// blocked cells and the wall lines between them. The match search and the mud
// growth use it too; the mud's order mode looks at walls only.
#pragma once

#include "game/grid/GridTile.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"

namespace game {

class GridSnakeChecker {
public:
    explicit GridSnakeChecker(const GridObstaclesChecker* p_obstacles = nullptr) : m_obstacles(p_obstacles) {}

    // p_last null: the first tile of a chain. Callers offer neighbours only.
    bool canConnect(const GridTile* p_last, const GridTile* p_current, bool p_orderMode = false) const;
    void setObstacles(const GridObstaclesChecker* p_obstacles) { m_obstacles = p_obstacles; }
    const GridObstaclesChecker* obstacles() const { return m_obstacles; }

private:
    bool R(int p_r, int p_c) const;
    bool B(int p_r, int p_c) const;
    bool blocked(int p_r, int p_c) const;

    const GridObstaclesChecker* m_obstacles;
};

}  // namespace game
