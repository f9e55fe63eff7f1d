/*
 * Owns the two ends of one portal, from construction until it is destroyed.
 */
#include "game/grid/GridPortal.h"

namespace game {

GridPortal::GridPortal()
    : m_portalInput(base::makeOwned<GridPortalItem>()), m_portalOutput(base::makeOwned<GridPortalItem>()) {}

// Any cell other than the input counts as output, even one outside this portal.
std::string GridPortal::getType(int p_r, int p_c) const {
    return m_portalInput->r() == p_r && m_portalInput->c() == p_c ? "input" : "output";
}

void GridPortal::_destroy() {
    m_portalInput = nullptr;
    m_portalOutput = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
