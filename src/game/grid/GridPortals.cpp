/*
 * Finds a portal by its input cell with a linear scan; output cells are not compared.
 */
#include "game/grid/GridPortals.h"

namespace game {

GridPortal* GridPortals::getPortal(int p_r, int p_c) const {
    for (GridPortal* portal : m_portals) {
        if (portal->portalInput().r() == p_r && portal->portalInput().c() == p_c) return portal;
    }
    return nullptr;
}

}  // namespace game
