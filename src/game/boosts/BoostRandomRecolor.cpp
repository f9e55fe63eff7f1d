/*
 * Paints random tiles of other colours while the chain is drawn. buildCandidates fills
 * m_candidates, applyBoost paints the usable ones and notes them in m_tiles, and hide or
 * revertTile gives the old colours back. The painted tiles are not added to p_tilesByBoost here.
 */
#include "game/boosts/BoostRandomRecolor.h"

#include "game/grid/Grid.h"
#include "game/grid/GridSnake.h"
#include "game/iGameLevel.h"

namespace game {

void BoostRandomRecolor::buildCandidates(GridSnake& p_snake, Grid& p_grid, const GridTileList& p_tilesByBoost,
                                         const GridTileList& p_rewards) {
    GridTileList spare;
    GridTileList needed;
    for (int r = 0; r < Grid::HEIGHT; ++r) {
        for (int c = 0; c < Grid::WIDTH; ++c) {
            if (p_grid.isTileLocked(r, c)) continue;
            const GridTilePtr tile = p_grid.getTileOnPosition(r, c);
            if (!tile || tile->boost() != nullptr || isRewardOrBox(*tile)) continue;
            // Tiles already in the boost's colour would show no change, so they would waste a
            // pick.
            if (tile->connectID() == colour() || taken(*tile, p_snake, p_tilesByBoost, p_rewards)) continue;
            (m_level->isCollectGoal(tile->connectID()) ? needed : spare).push_back(tile);
        }
    }
    m_candidates = drawPreferring(spare, needed, power());
}

void BoostRandomRecolor::applyBoost(GridTile&, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                                    GridTileList& p_rewards) {
    // The lambda refills m_candidates only when usableCandidates asks for it; otherwise the
    // earlier pick is used again.
    const GridTileList use = usableCandidates(m_candidates, p_snake, p_tilesByBoost,
                                              [&] { buildCandidates(p_snake, p_grid, p_tilesByBoost, p_rewards); });
    for (const GridTilePtr& tile : use) {
        m_tiles.push_back(tile);
        tile->overrideAlpha(1);
        tile->changeColor(colour());
    }
}

void BoostRandomRecolor::hide(GridSnake*) {
    // The release's flash paints them for good as it reaches each one.
    for (const GridTilePtr& tile : m_tiles) {
        if (tile) tile->revertColor();
    }
}

// For a single tile: its colour goes back before the base class does its own part of the revert.
void BoostRandomRecolor::revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                                    GridTileList& p_rewards) {
    p_tile.revertColor();
    BoostBase::revertTile(p_snake, p_tile, p_tilesByBoost, p_rewards);
}

}  // namespace game
