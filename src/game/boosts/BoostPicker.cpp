/*
 * Draws random tiles of the boost's colour from the whole board. applyBoost fills a pool and draws
 * up to its power from it, while getRandomTile and addRandomTile split the same work for a single
 * tile into choosing and taking. Taken tiles go into both p_tilesByBoost and m_tiles and get a
 * reach circle.
 */
#include "game/boosts/BoostPicker.h"

#include "game/grid/Grid.h"
#include "game/grid/GridSnake.h"

namespace game {

// Leaves out locked cells, tiles that carry a boost and tiles already taken. p_except drops one
// more tile; null drops none.
GridTileList BoostPicker::pool(GridSnake& p_snake, Grid& p_grid, const GridTileList& p_tilesByBoost,
                               const GridTileList& p_rewards, const GridTile* p_except) const {
    GridTileList tiles;
    for (int r = 0; r < Grid::HEIGHT; ++r) {
        for (int c = 0; c < Grid::WIDTH; ++c) {
            if (p_grid.isTileLocked(r, c)) continue;
            const GridTilePtr tile = p_grid.getTileOnPosition(r, c);
            if (!tile || tile.get() == p_except || tile->boost() != nullptr || tile->connectID() != colour()) continue;
            if (!taken(*tile, p_snake, p_tilesByBoost, p_rewards)) tiles.push_back(tile);
        }
    }
    return tiles;
}

void BoostPicker::applyBoost(GridTile&, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                             GridTileList& p_rewards) {
    GridTileList candidates = pool(p_snake, p_grid, p_tilesByBoost, p_rewards, nullptr);
    for (const GridTilePtr& tile : draw(candidates, power())) {
        p_tilesByBoost.push_back(tile);
        m_tiles.push_back(tile);
        if (m_graphics) m_graphics->addCircle(tile->c(), tile->r());
    }
}

// Chooses without recording: until addRandomTile gets the result, another call can draw the same
// tile. Null when the pool is empty.
std::shared_ptr<GridTile> BoostPicker::getRandomTile(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid,
                                                     GridTileList& p_tilesByBoost, GridTileList& p_rewards) {
    GridTileList candidates = pool(p_snake, p_grid, p_tilesByBoost, p_rewards, &p_tile);
    GridTileList drawn = draw(candidates, 1);
    return drawn.empty() ? nullptr : drawn.front();
}

void BoostPicker::addRandomTile(const std::shared_ptr<GridTile>& p_tile, GridSnake& p_snake, Grid& p_grid,
                                GridTileList& p_tilesByBoost, GridTileList& p_rewards) {
    if (!p_tile) return;
    // Listed before activate, so a line boost set off from here sees the tile as taken.
    p_tilesByBoost.push_back(p_tile);
    m_tiles.push_back(p_tile);
    if (m_graphics) m_graphics->addCircle(p_tile->c(), p_tile->r());
    activate(p_tile, {HORIZONTAL, VERTICAL}, p_snake, p_grid, p_tilesByBoost, p_rewards);
}

void BoostPicker::hide(GridSnake*) {
    if (m_graphics) m_graphics->destroyCircles();
}

void BoostPicker::applyHit(GridTile&, Grid& p_grid) { hitTakenCells(p_grid); }

// Scans the board itself instead of using pool: locked cells, boosts and taken tiles all count
// here, and only p_tile is left out.
GridTileList BoostPicker::getTilesForMoveReward(GridTile& p_tile, Grid& p_grid) {
    GridTileList candidates;
    for (int r = 0; r < Grid::HEIGHT; ++r) {
        for (int c = 0; c < Grid::WIDTH; ++c) {
            const GridTilePtr tile = p_grid.getTileOnPosition(r, c);
            if (tile && tile.get() != &p_tile && tile->connectID() == colour()) candidates.push_back(tile);
        }
    }
    return draw(candidates, power());
}

}  // namespace game
