/*
 * Keeps tiles in the order they were added and finds them by address or by cell with a search from
 * the front.
 */
#include "game/grid/GridTiles.h"

#include <algorithm>

namespace game {

GridTilePtr GridTiles::remove(const GridTile* p_tile) {
    const auto found = std::find_if(m_tiles.begin(), m_tiles.end(),
                                    [&](const GridTilePtr& p_listed) { return p_listed.get() == p_tile; });
    if (found == m_tiles.end()) return nullptr;
    // Copied before erase() invalidates the iterator, so the caller gets the tile still alive.
    GridTilePtr tile = *found;
    m_tiles.erase(found);
    return tile;
}

bool GridTiles::contains(const GridTile* p_tile) const {
    return std::any_of(m_tiles.begin(), m_tiles.end(),
                       [&](const GridTilePtr& p_listed) { return p_listed.get() == p_tile; });
}

GridTilePtr GridTiles::getTileOnPosition(int p_column, int p_row) const {
    for (const GridTilePtr& tile : m_tiles) {
        if (tile->r() == p_row && tile->c() == p_column) return tile;
    }
    return nullptr;
}

void GridTiles::reset(bool, bool) { m_tiles.clear(); }

void GridTiles::onTick(int p_delta) {
    // Walks a copy, so a tile may change the list during its tick.
    const std::vector<GridTilePtr> tiles = m_tiles;
    for (const GridTilePtr& tile : tiles) tile->onTick(p_delta);
}

void GridTiles::_destroy() {
    // The list is emptied first, so code run by destroy() finds no half-destroyed tiles in it.
    std::vector<GridTilePtr> tiles = std::move(m_tiles);
    m_tiles.clear();
    for (const GridTilePtr& tile : tiles) tile->destroy();
    AbstractClass::_destroy();
}

}  // namespace game
