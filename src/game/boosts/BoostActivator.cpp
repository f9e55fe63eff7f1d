/*
 * Fills a pick of up to power() tiles, goal tiles before others, and keeps it in m_candidates so
 * that a redrawn chain can reuse it. Tiles pass from pools through a random draw to take, which
 * marks them and files them in the chain's lists, and then to activate, which may set off a boost
 * they carry. What take changes on a tile, its alpha and scale, is undone by hide, removeTile and
 * revertTile, so these must stay in step. The tiles held in m_tiles are also what applyHit
 * strikes.
 */
#include "game/boosts/BoostActivator.h"

#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridSnake.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/iGameLevel.h"

namespace game {

namespace {

// A taken boost of a kind not listed here, such as a pill, still joins the attack but is not set
// off.
const std::vector<std::string>& setsOff() {
    static const std::vector<std::string> kinds = {BoostBase::HORIZONTAL, BoostBase::VERTICAL, BoostBase::ACTIVATOR,
                                                   BoostBase::RANDOM_RECOLOR};
    return kinds;
}

}  // namespace

bool BoostActivator::servesGoal(const GridTile& p_tile) const {
    if (m_level->isBoxGoal(p_tile) || m_level->isMudGoal(p_tile) || m_level->isObstacleGoal(p_tile) ||
        m_level->isKillGoal(p_tile)) {
        return true;
    }
    return p_tile.item() != nullptr && m_level->isCollectGoal(p_tile.item()->connectID());
}

void BoostActivator::pools(GridSnake& p_snake, Grid& p_grid, const GridTileList& p_tilesByBoost,
                           const GridTileList& p_rewards, const GridTile* p_except, GridTileList& p_goals,
                           GridTileList& p_others) const {
    for (int r = 0; r < Grid::HEIGHT; ++r) {
        for (int c = 0; c < Grid::WIDTH; ++c) {
            if (p_grid.isTileLocked(r, c)) continue;
            const GridTilePtr tile = p_grid.getObstacleTile(r, c);
            // Obstacle tiles are asked for so that a cell whose obstacle holds no item can still
            // be picked; the next check drops a tile only when it has neither item nor obstacle.
            if (!tile || tile.get() == p_except || tile->isDurable()) continue;
            if (tile->item() == nullptr && tile->obstacle() == nullptr) continue;
            if (taken(*tile, p_snake, p_tilesByBoost, p_rewards)) continue;
            // A goal tile is accepted even when it carries a boost, while other tiles with a boost
            // are left out. A boost reached through this pick therefore sits on a goal tile.
            if (servesGoal(*tile)) {
                p_goals.push_back(tile);
            } else if (tile->boost() == nullptr) {
                p_others.push_back(tile);
            }
        }
    }
}

// Each tile lands in exactly one list: rewards and boxes grow and go to p_rewards, the others go
// to p_tilesByBoost.
void BoostActivator::take(const GridTilePtr& p_tile, GridTileList& p_tilesByBoost, GridTileList& p_rewards) {
    m_tiles.push_back(p_tile);
    if (m_graphics) m_graphics->addCircle(p_tile->c(), p_tile->r());
    p_tile->overrideAlpha(1);
    if (isRewardOrBox(*p_tile)) {
        p_tile->addScale(REWARD_GROWTH);
        p_rewards.push_back(p_tile);
    } else {
        p_tilesByBoost.push_back(p_tile);
    }
}

void BoostActivator::applyBoost(GridTile&, GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost,
                                GridTileList& p_rewards) {
    const GridTileList use = usableCandidates(m_candidates, p_snake, p_tilesByBoost, [&] {
        GridTileList goals;
        GridTileList others;
        pools(p_snake, p_grid, p_tilesByBoost, p_rewards, nullptr, goals, others);
        // With power 5 and three goal tiles, the pick is those three and then two of the others.
        m_candidates = drawPreferring(goals, others, power());
    });
    for (const GridTilePtr& tile : use) take(tile, p_tilesByBoost, p_rewards);
    // A separate loop, run after the whole pick is taken: a boost set off here already finds every
    // picked tile in the lists and can tell that it is taken.
    for (const GridTilePtr& tile : use) activate(tile, setsOff(), p_snake, p_grid, p_tilesByBoost, p_rewards);
}

std::shared_ptr<GridTile> BoostActivator::getRandomTile(GridTile& p_tile, GridSnake& p_snake, Grid& p_grid,
                                                        GridTileList& p_tilesByBoost, GridTileList& p_rewards) {
    GridTileList goals;
    GridTileList others;
    pools(p_snake, p_grid, p_tilesByBoost, p_rewards, &p_tile, goals, others);
    // The other tiles count only when no goal tile is left, so a single goal tile is certain to be
    // drawn.
    GridTileList drawn = draw(goals.empty() ? others : goals, 1);
    return drawn.empty() ? nullptr : drawn.front();
}

void BoostActivator::addRandomTile(const std::shared_ptr<GridTile>& p_tile, GridSnake& p_snake, Grid& p_grid,
                                   GridTileList& p_tilesByBoost, GridTileList& p_rewards) {
    if (!p_tile) return;
    take(p_tile, p_tilesByBoost, p_rewards);
    activate(p_tile, setsOff(), p_snake, p_grid, p_tilesByBoost, p_rewards);
}

void BoostActivator::removeTile(GridTile& p_tile, GridTileList& p_tilesByBoost) {
    // Asked before the base call, which erases the tile from m_tiles; afterwards the answer would
    // be false and the alpha would stay overridden.
    const bool held = hasTile(p_tile);
    BoostBase::removeTile(p_tile, p_tilesByBoost);
    if (held) p_tile.restoreAlpha();
}

// Leaves m_tiles filled, because revertBoost calls this first and then walks the tiles, and
// applyHit walks them too.
void BoostActivator::hide(GridSnake*) {
    for (const GridTilePtr& tile : m_tiles) {
        if (tile) tile->restoreAlpha();
    }
    if (m_graphics) m_graphics->destroyCircles();
}

void BoostActivator::revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                                GridTileList& p_rewards) {
    BoostBase::revertTile(p_snake, p_tile, p_tilesByBoost, p_rewards);
    // Takes back the growth that take added; both sides must use the same amount and the same
    // test.
    if (isRewardOrBox(p_tile)) p_tile.addScale(-REWARD_GROWTH);
}

void BoostActivator::applyHit(GridTile&, Grid& p_grid) { hitTakenCells(p_grid); }

GridTileList BoostActivator::getTilesForMoveReward(GridTile& p_tile, Grid& p_grid) {
    GridTileList candidates;
    for (int r = 0; r < Grid::HEIGHT; ++r) {
        for (int c = 0; c < Grid::WIDTH; ++c) {
            const GridTilePtr tile = p_grid.getTileOnPosition(r, c);
            if (tile && tile.get() != &p_tile) candidates.push_back(tile);
        }
    }
    // Goals carry no weight here: up to power() tiles come from the whole grid, without p_tile
    // itself.
    return draw(candidates, power());
}

}  // namespace game
