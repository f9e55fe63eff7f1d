// An ordered list of board tiles, the base of the player's chain. Destroying the
// list destroys the tiles it still holds.
#pragma once

#include <vector>

#include "core/AbstractClass.h"
#include "game/grid/GridTile.h"

namespace game {

class GridTiles : public core::AbstractClass {
public:
    void add(const GridTilePtr& p_tile) { m_tiles.push_back(p_tile); }
    // Takes out the tile's first occurrence; null when it is absent.
    GridTilePtr remove(const GridTile* p_tile);
    bool contains(const GridTile* p_tile) const;
    // Column first: the first listed tile on that cell, or null.
    GridTilePtr getTileOnPosition(int p_column, int p_row) const;
    std::vector<GridTilePtr>& tiles() { return m_tiles; }
    const std::vector<GridTilePtr>& tiles() const { return m_tiles; }
    GridTilePtr getLastTile() const { return m_tiles.empty() ? nullptr : m_tiles.back(); }
    std::size_t size() const { return m_tiles.size(); }
    // Empties the list; the flags change nothing.
    virtual void reset(bool p_withDestroy = false, bool p_withDestroyTile = false);
    void onTick(int p_delta);

protected:
    void _init() override {}
    void _destroy() override;

    std::vector<GridTilePtr> m_tiles;
};

}  // namespace game
