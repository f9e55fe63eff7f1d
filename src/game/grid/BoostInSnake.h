// A boost inside the chain being drawn, with the cell where it joined: a
// travelling line boost walks back there when the chain shrinks.
#pragma once

#include "base/Object.h"
#include "game/grid/BoostInGrid.h"

namespace game {

struct BoostInSnake {
    int r = 0;
    int c = 0;
    // The item owns the boost; a record of a released or destroyed item reads empty.
    base::Ref<BoostInGrid> boost;

    bool hasTile(const GridTile& p_tile) const {
        BoostInGrid* owner = boost.live();
        return owner != nullptr && owner->hasTile(p_tile);
    }
    void destroy() { boost = nullptr; }
};

}  // namespace game
