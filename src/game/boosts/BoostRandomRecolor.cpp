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
            if (tile->connectID() == colour() || taken(*tile, p_snake, p_tilesByBoost, p_rewards)) continue;
            (m_level->isCollectGoal(tile->connectID()) ? needed : spare).push_back(tile);
        }
    }
    m_candidates = draw(spare, power());
    const int missing = power() - static_cast<int>(m_candidates.size());
    for (const GridTilePtr& tile : draw(needed, missing)) m_candidates.push_back(tile);
}

void BoostRandomRecolor::applyBoost(GridTile&, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                                    GridTileList& p_rewards) {
    GridTileList use;
    if (m_candidates.empty()) {
        buildCandidates(p_snake, p_grid, p_tilesByBoost, p_rewards);
        use = m_candidates;
    } else {
        for (const GridTilePtr& tile : m_candidates) {
            if (!p_snake.contains(tile.get()) && !listed(p_tilesByBoost, tile.get())) use.push_back(tile);
        }
        if (static_cast<int>(use.size()) < power()) {
            buildCandidates(p_snake, p_grid, p_tilesByBoost, p_rewards);
            use = m_candidates;
        }
    }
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

void BoostRandomRecolor::revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                                    GridTileList& p_rewards) {
    p_tile.revertColor();
    BoostBase::revertTile(p_snake, p_tile, p_tilesByBoost, p_rewards);
}

void BoostRandomRecolor::_destroy() {
    m_candidates.clear();
    m_level = nullptr;
    BoostBase::_destroy();
}

}  // namespace game
