// The level's portals in the order they were added. The board owns the
// portals; the set only lists them.
#pragma once

#include <vector>

#include "core/AbstractClass.h"
#include "game/grid/GridPortal.h"

namespace game {

class GridPortals : public core::AbstractClass {
public:
    void add(GridPortal* p_portal) { m_portals.push_back(p_portal); }
    // The first portal whose input stands on the cell, or null.
    GridPortal* getPortal(int p_r, int p_c) const;
    const std::vector<GridPortal*>& portals() const { return m_portals; }

private:
    std::vector<GridPortal*> m_portals;
};

}  // namespace game
