/*
 * Draws a chain as render states of one lazily made clip, placing each segment on the border
 * between two neighbouring cells. The direction table turns a pair of cells into a rotation and a
 * half-tile shift, and the cell a link leads into gives the id by which remove finds it. The
 * multiplier changes the state of the shared clip and leaves the segments in place.
 */
#include "game/grid/effects/GridConnectLines.h"

#include "core/render/iPuppet.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "game/grid/Grid.h"

namespace game {

namespace {

// One row per step direction: the rotation of the segment and which half of
// the link it sits on, seen from the cell it leads into.
struct Direction {
    // Row and column step from the first cell to the second; rotation is in radians.
    int dr;
    int dc;
    double rotation;
    int dx;
    int dy;
};
// A link from (2, 3) to (2, 4) has the step (0, 1), so its segment is turned by -1.57 and sits
// half a tile left of cell (2, 4).
constexpr Direction DIRECTIONS[] = {
    {0, 1, -1.57, -1, 0},   {0, -1, 1.57, 1, 0},   {1, 0, 0, 0, -1},       {-1, 0, 3.14, 0, 1},
    {1, 1, -0.785, -1, -1}, {-1, -1, 2.356, 1, 1}, {-1, 1, -2.356, -1, 1}, {1, -1, 0.785, 1, -1},
};

struct Band {
    double below;
    const char* state;
};
// Must stay in ascending order, since stateFor takes the first band whose bound is above the
// multiplier. The bound itself is excluded: 1.2 gives "small", 1.25 gives "medium", and 2 falls
// through to LARGEST.
constexpr Band BANDS[] = {{1.25, "small"}, {1.5, "medium"}, {1.75, "large"}, {2, "huge"}};
constexpr const char* LARGEST = "enormous";

}  // namespace

// Keeps the address of p_containers, so that object must outlive this one.
GridConnectLines::GridConnectLines(const GraphicContainers& p_containers, const GridServices& p_services)
    : m_containers(&p_containers), m_services(p_services), m_state(BANDS[0].state) {}

const char* GridConnectLines::stateFor(double p_multiplier) {
    for (const Band& band : BANDS) {
        if (p_multiplier < band.below) return band.state;
    }
    return LARGEST;
}

void GridConnectLines::add(int p_r1, int p_c1, int p_r2, int p_c2) {
    if (m_destroyed || m_services.renderSystem == nullptr) return;
    const Direction* direction = nullptr;
    for (const Direction& candidate : DIRECTIONS) {
        if (candidate.dr == p_r2 - p_r1 && candidate.dc == p_c2 - p_c1) direction = &candidate;
    }
    // Cells that are not direct neighbours, or are the same cell, match no row and draw nothing.
    if (direction == nullptr) return;
    const double scale = Grid::gridScale * m_services.assetsScale() * SCALE;
    if (!m_clip) {
        m_clip = m_services.renderSystem->createPuppet();
        if (m_services.clips != nullptr) m_services.clips->loadClip(*m_clip, CLIP, FOLDER);
        // After a reset the new clip starts thin again, until the next onDamageMultiplier call.
        m_state = BANDS[0].state;
        m_clip->setState(m_state, true);
        m_clip->playAnimation();
        m_clip->hide();
        m_clip->setScale(scale, scale);
        if (m_containers->containerBelowTiles != nullptr) m_clip->addToContainer(m_containers->containerBelowTiles);
    }
    const double half = Grid::tileSize / 2.0;
    const double x = Grid::cellX(p_c2) + direction->dx * half;
    const double offset = m_services.screen != nullptr ? m_services.screen->gameOffsetY() : 0;
    const double y = Grid::cellY(p_r2) + direction->dy * half - offset;
    m_clip->addRenderState(linkId(p_r2, p_c2), x, y, scale, scale, direction->rotation);
}

void GridConnectLines::remove(int p_r, int p_c) {
    if (m_clip) m_clip->removeRenderState(linkId(p_r, p_c));
}

void GridConnectLines::reset() { m_clip = nullptr; }

void GridConnectLines::onDamageMultiplier(double p_multiplier) {
    // A longer chain draws a thicker line; the segments stay as they are.
    const char* state = stateFor(p_multiplier);
    // Without a clip the state is not remembered. An unchanged state returns early, so the running
    // animation is not restarted.
    if (!m_clip || m_state == state) return;
    m_state = state;
    m_clip->setState(m_state, true);
    m_clip->playAnimation();
}

void GridConnectLines::_destroy() {
    reset();
    AbstractClass::_destroy();
}

}  // namespace game
