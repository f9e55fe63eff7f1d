/*
 * Plays a shot at the boost's cell and sends one hidden flash clip toward every target as extra
 * render states, with one timer per target in m_actuators. When a timer ends, arrive drops that
 * show's flash, recolours the tile if it still exists and plays the blast. The index of a show in
 * m_flashes ties its timers to its clip, so entries are set to null but not erased until the
 * effect is destroyed.
 */
#include "game/grid/effects/EffectFlash.h"

#include <cmath>
#include <string>

#include "base/Maths.h"
#include "core/render/iScreen.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/grid/effects/EffectClip.h"

namespace game {

EffectFlash::EffectFlash(const GraphicContainers& p_containers, const GridServices& p_services)
    : m_actors(p_containers.containerActors),
      m_particles(p_containers.containerParticles),
      m_services(p_services),
      m_actuators(base::makeOwned<core::Actuators>()) {}

void EffectFlash::_destroy() {
    // Pending arrivals never run: no recolour after the board is gone.
    m_actuators = nullptr;
    m_flashes.clear();
    AbstractClass::_destroy();
}

void EffectFlash::show(int p_row, int p_column, const std::vector<Target>& p_targets, const GridColor& p_colour,
                       int p_colourId) {
    if (m_destroyed) return;
    const double sx = Grid::cellX(p_column);
    const double sy = Grid::cellY(p_row);
    EffectClip::playOnce(m_services, SHOT, "shot", Grid::gridScale * SHOT_SCALE, m_particles, sx, sy, 0, p_colour);
    const double scale = Grid::gridScale * m_services.assetsScale() * FLASH_SCALE;
    auto flash = EffectClip::make(m_services, FLASH, "flash", true, scale, m_actors, sx, sy);
    const int show = static_cast<int>(m_flashes.size());
    const double offset = m_services.screen != nullptr ? m_services.screen->gameOffsetY() : 0;
    if (flash) {
        flash->hide();
        EffectClip::tint(*flash, p_colour);
    }
    for (const Target& target : p_targets) {
        // Travel time grows with straight-line distance: a target five tile sizes away is reached
        // after 0.1 * 5 = 0.5 seconds.
        const double cells = base::maths::hypot(target.x - sx, target.y - sy) / Grid::tileSize;
        const double seconds = SECONDS_PER_CELL * cells;
        // The flash leaves toward its target; its piece shows until the show's first arrival.
        if (flash) {
            flash->addRenderState(std::to_string(m_stateId++), sx, sy - offset, 1, 1,
                                  EffectClip::direction(sx, sy, target.x, target.y));
        }
        // The target and colour are captured by value because the callback runs after show has
        // returned and its reference parameters may be gone.
        m_actuators->addActuator(seconds)->onComplete(this, [this, show, target, p_colour, p_colourId] {
            arrive(show, target.tile, target.x, target.y, p_colour, p_colourId);
        });
    }
    // Pushed even when no clip was made, so that the index taken above stays right for this show
    // and for later ones.
    m_flashes.push_back(std::move(flash));
}

void EffectFlash::arrive(int p_show, std::weak_ptr<GridTile> p_tile, double p_x, double p_y, GridColor p_colour,
                         int p_colourId) {
    // Later arrivals of the same show find the entry already null, and setting it again changes
    // nothing.
    if (p_show < static_cast<int>(m_flashes.size())) m_flashes[static_cast<std::size_t>(p_show)] = nullptr;
    // A target already gone keeps nothing to recolour; the blast still shows where it stood.
    if (const GridTilePtr tile = p_tile.lock(); tile && !tile->destroyed()) {
        tile->changeColor(p_colourId);
        tile->applyColor();
    }
    EffectClip::playOnce(m_services, BLAST, "blast", BLAST_SCALE, m_particles, p_x, p_y, 0, p_colour);
}

}  // namespace game
