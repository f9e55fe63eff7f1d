/*
 * Keeps the bookkeeping that the boost kinds share. A kind's applyBoost records the tiles it takes
 * in m_tiles and in the chain's two lists, and may set off boosts on those tiles through activate.
 * revertBoost walks m_tiles to undo this, and goes on into each boost that was set off, so a whole
 * cascade unwinds from its first boost. The lists belong to the caller and are shared by all
 * boosts of the cascade, and tiles are compared by address.
 */
#include "game/boosts/BoostBase.h"

#include <algorithm>

#include "core/utils/MathUtil.h"
#include "game/GameTurn.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"
#include "game/grid/GridSnake.h"

namespace game {

namespace {

// Removes the first match only; a tile that is not in the list changes nothing.
void eraseTile(GridTileList& p_list, const GridTile* p_tile) {
    const auto found = std::find_if(p_list.begin(), p_list.end(),
                                    [p_tile](const GridTilePtr& p_entry) { return p_entry.get() == p_tile; });
    if (found != p_list.end()) p_list.erase(found);
}

}  // namespace

BoostBase::BoostBase(const ProgressBoost& p_boost, GameTurn& p_gameTurn, base::Owned<BoostGraphics> p_graphics)
    : m_boost(p_boost), m_gameTurn(&p_gameTurn), m_graphics(std::move(p_graphics)) {}

std::string BoostBase::type() const { return m_boost.boostDefinition() ? m_boost.boostDefinition()->type() : ""; }

std::string BoostBase::typeOf(BoostInGrid& p_boost) {
    const auto& definition = p_boost.boostInstance().boostDefinition();
    return definition ? definition->type() : std::string();
}

bool BoostBase::isRewardOrBox(const GridTile& p_tile) {
    const std::string kind = p_tile.type();
    return kind == GridItem::TYPE_REWARD || kind == GridItem::TYPE_BOX;
}

bool BoostBase::listed(const GridTileList& p_list, const GridTile* p_tile) {
    return std::any_of(p_list.begin(), p_list.end(),
                       [p_tile](const GridTilePtr& p_entry) { return p_entry.get() == p_tile; });
}

GridTileList BoostBase::draw(GridTileList& p_pool, int p_count) {
    GridTileList drawn;
    for (int k = 0; k < p_count && !p_pool.empty(); ++k) {
        const int index = core::MathUtil::getRandomFromArray(p_pool);
        drawn.push_back(p_pool[static_cast<std::size_t>(index)]);
        // Erasing the drawn tile keeps it from coming up twice and ends the loop early when the
        // pool runs dry. The caller's pool is left shorter.
        p_pool.erase(p_pool.begin() + index);
    }
    return drawn;
}

GridTileList BoostBase::drawPreferring(GridTileList& p_first, GridTileList& p_second, int p_count) {
    GridTileList drawn = draw(p_first, p_count);
    // When the first pool covers the count, the remainder is 0 and the second pool stays
    // untouched.
    for (const GridTilePtr& tile : draw(p_second, p_count - static_cast<int>(drawn.size()))) drawn.push_back(tile);
    return drawn;
}

// p_build must write into the very list passed as p_candidates, since that list is returned after
// it runs. With power 4 and four kept tiles, one of which has since joined the chain, three are
// left: that is fewer than 4, so a new pick is made. With six kept and one in the chain, the five
// others are used.
GridTileList BoostBase::usableCandidates(GridTileList& p_candidates, GridSnake& p_snake,
                                         const GridTileList& p_tilesByBoost,
                                         const std::function<void()>& p_build) const {
    GridTileList use;
    for (const GridTilePtr& tile : p_candidates) {
        if (!p_snake.contains(tile.get()) && !listed(p_tilesByBoost, tile.get())) use.push_back(tile);
    }
    if (p_candidates.empty() || static_cast<int>(use.size()) < power()) {
        p_build();
        return p_candidates;
    }
    return use;
}

bool BoostBase::taken(const GridTile& p_tile, GridSnake& p_snake, const GridTileList& p_tilesByBoost,
                      const GridTileList& p_rewards) {
    return p_snake.contains(&p_tile) || listed(p_tilesByBoost, &p_tile) || listed(p_rewards, &p_tile);
}

void BoostBase::applyBoost(GridTile&, GridSnake&, Grid&, GridTileList&, GridTileList&) {}

void BoostBase::hide(GridSnake*) {}

void BoostBase::revertBoost(GridSnake& p_snake, GridTileList& p_tilesByBoost, GridTileList& p_rewards) {
    // Hidden while m_tiles is still full, because a kind's hide may need the tiles to restore
    // their look.
    hide(nullptr);
    // A reverted boost may revert others; work on a copy.
    const GridTileList tiles = m_tiles;
    for (const GridTilePtr& tile : tiles) {
        if (tile) revertTile(p_snake, *tile, p_tilesByBoost, p_rewards);
    }
    m_tiles.clear();
}

void BoostBase::revertTile(GridSnake& p_snake, GridTile& p_tile, GridTileList& p_tilesByBoost,
                           GridTileList& p_rewards) {
    p_snake.removeRewards(p_tile);
    eraseTile(p_tilesByBoost, &p_tile);
    eraseTile(p_rewards, &p_tile);
    // The activated flag tells a boost that was set off from one merely taken; only the former has
    // tiles of its own to give back.
    if (BoostInGrid* carried = p_tile.boost(); carried != nullptr && carried->activated()) {
        carried->revertBoost(p_snake, p_tilesByBoost, p_rewards);
        carried->setActivated(false);
    }
}

void BoostBase::applyHit(GridTile&, Grid&) {}

std::shared_ptr<GridTile> BoostBase::getRandomTile(GridTile&, GridSnake&, Grid&, GridTileList&, GridTileList&) {
    return nullptr;
}

void BoostBase::removeTile(GridTile& p_tile, GridTileList& p_tilesByBoost) {
    // Stops here for a tile this boost does not hold, so one that another boost put into
    // p_tilesByBoost stays there.
    if (!listed(m_tiles, &p_tile)) return;
    eraseTile(m_tiles, &p_tile);
    if (m_graphics) m_graphics->removeCircle(p_tile.c(), p_tile.r());
    eraseTile(p_tilesByBoost, &p_tile);
}

void BoostBase::addRandomTile(const std::shared_ptr<GridTile>&, GridSnake&, Grid&, GridTileList&, GridTileList&) {}

bool BoostBase::hasTile(const GridTile& p_tile) const { return listed(m_tiles, &p_tile); }

void BoostBase::showExplodeAnimation(GridTile&) {}

void BoostBase::drawExplode(double p_delay, int p_row, int p_column, const GridColor& p_colour) {
    // The graphics are null once _destroy has run and may also be null from the start, hence the
    // check.
    if (!m_destroyed && m_graphics) m_graphics->drawExplode(p_delay, p_row, p_column, p_colour);
}

void BoostBase::activate(const std::shared_ptr<GridTile>& p_tile, const std::vector<std::string>& p_kinds,
                         GridSnake& p_snake, Grid& p_grid, GridTileList& p_tilesByBoost, GridTileList& p_rewards) {
    BoostInGrid* carried = p_tile ? p_tile->boost() : nullptr;
    // Skips a tile without a boost, this boost itself, and a boost already set off, which would
    // otherwise take tiles a second time.
    if (carried == nullptr || carried == this || carried->activated()) return;
    if (std::find(p_kinds.begin(), p_kinds.end(), typeOf(*carried)) == p_kinds.end()) return;
    carried->applyBoost(*p_tile, p_snake, p_grid, p_tilesByBoost, p_rewards);
    carried->setActivated(true);
}

void BoostBase::hitTakenCells(Grid& p_grid) {
    const int step = m_gameTurn->generateStep;
    GridOperations operations(p_grid);
    for (const GridTilePtr& tile : m_tiles) {
        if (!tile) continue;
        const int r = tile->r();
        const int c = tile->c();
        // The cell itself is hit first, and the lock is asked about only afterwards; a cell that
        // is locked then gets no edge hits.
        operations.hitObstacleTotal(r, c, step, false);
        if (p_grid.isTileLocked(r, c)) continue;
        operations.hitObstacleBottom(r, c, step, false);
        // A cell's upper edge is the bottom edge of the cell above, and its left edge is the right
        // edge of the cell before it. For row 4, column 2 the edges hit are the bottoms of (4,2)
        // and (3,2) and the rights of (4,2) and (4,1).
        operations.hitObstacleBottom(r - 1, c, step, false);
        operations.hitObstacleRight(r, c, step, false);
        operations.hitObstacleRight(r, c - 1, step, false);
    }
}

void BoostBase::_destroy() {
    m_tiles.clear();
    m_graphics = nullptr;
    BoostInGrid::_destroy();
}

}  // namespace game
