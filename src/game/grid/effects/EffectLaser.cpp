/*
 * Fires from a tile toward the attack point by queuing one timer per beam piece and a last one for
 * the star burst. Each piece is an extra render state of a single hidden beam clip, which is made
 * on the first show and reused by later ones. The delayed starts are QMActuator timers created for
 * this object, while the removal of a piece waits in m_actuators, which onUpdate advances.
 */
#include "game/grid/effects/EffectLaser.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Maths.h"
#include "core/render/iParticle.h"
#include "core/render/iScreen.h"
#include "core/tweens/QMActuator.h"
#include "core/utils/MathUtil.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/grid/effects/EffectClip.h"

namespace game {

EffectLaser::EffectLaser(const GraphicContainers& p_containers, const GridServices& p_services, double p_attackX,
                         double p_attackY)
    : m_actors(p_containers.containerActors),
      m_particles(p_containers.containerParticles),
      m_services(p_services),
      m_attackX(p_attackX),
      m_attackY(p_attackY),
      m_actuators(base::makeOwned<core::Actuators>()) {}

void EffectLaser::_destroy() {
    m_actuators = nullptr;
    m_stars = nullptr;
    m_beam = nullptr;
    AbstractClass::_destroy();
}

void EffectLaser::show(int p_row, int p_column, const GridColor& p_colour) {
    if (m_destroyed) return;
    const double ax = static_cast<int>(m_attackX);
    const double ay = static_cast<int>(m_attackY);
    const double tx = Grid::cellX(p_column);
    const double ty = Grid::cellY(p_row);
    // The distance is rounded up to whole steps. At 3.5 tile sizes there are 4 steps: pieces 1 to
    // 3 appear after 25, 50 and 75 ms, and the stars burst after 100 ms.
    const int steps = core::MathUtil::ceil(base::maths::hypot(ax - tx, ay - ty) / Grid::tileSize);
    const double angle = EffectClip::direction(tx, ty, ax, ay);
    // Zero steps means the tile lies on the attack point, and the test avoids dividing by zero.
    // The cast drops fractions, so the trail may end slightly short of the point.
    const int stepX = steps > 0 ? static_cast<int>((ax - tx) / steps) : 0;
    const int stepY = steps > 0 ? static_cast<int>((ay - ty) / steps) : 0;
    if (!m_beam) {
        const double scale = Grid::gridScale * m_services.assetsScale() * BEAM_SCALE;
        m_beam = EffectClip::make(m_services, BEAM, "beam", false, scale, m_actors, tx, ty);
        if (m_beam) m_beam->hide();
    }
    if (m_beam) EffectClip::tint(*m_beam, p_colour);
    const double offset = m_services.screen != nullptr ? m_services.screen->gameOffsetY() : 0;
    for (int i = 1; i < steps; ++i) {
        const double x = tx + i * stepX;
        const double y = ty + i * stepY - offset;
        auto timer = core::QMActuator::create(this, PIECE_GAP_S * i, {});
        if (base::Tween* waiting = timer.live()) {
            waiting->onComplete(this, [this, x, y, angle] { addPiece(x, y, angle); });
        }
    }
    // Falls one gap after the last piece; the minimum of 1 keeps a 25 ms delay even when there is
    // no trail.
    auto burst = core::QMActuator::create(this, PIECE_GAP_S * std::max(steps, 1), {});
    if (base::Tween* waiting = burst.live()) {
        waiting->onComplete(this, [this, ax, ay, p_colour] { burstStars(ax, ay, p_colour); });
    }
    EffectClip::playOnce(m_services, FIRE, "fire", Grid::gridScale * FIRE_SCALE, m_particles, tx, ty, angle, p_colour);
}

void EffectLaser::burstStars(double p_x, double p_y, const GridColor& p_colour) {
    if (!m_stars) {
        m_stars = EffectClip::particles(m_services, PARTICLE_STARS_XML, m_particles, p_x, p_y, false);
        // With m_stars still null, the next burst tries again to make the emitter.
        if (!m_stars) return;
        m_stars->setBlendModeAdd();
        m_stars->initialColor(p_colour.r, p_colour.g, p_colour.b);
    }
    m_stars->burst();
}

// Ids keep counting up across shows, so overlapping trails do not remove each other's pieces. With
// a life of 0.2 s and a gap of 0.025 s, one trail shows about eight pieces at a time.
void EffectLaser::addPiece(double p_x, double p_y, double p_rotation) {
    const std::string id = std::to_string(++m_stateId);
    ++m_pieces;
    if (m_beam) m_beam->addRenderState(id, p_x, p_y, 1, 1, p_rotation);
    m_actuators->addActuator(PIECE_LIFE_S)->onComplete(this, [this, id] {
        --m_pieces;
        if (m_beam) m_beam->removeRenderState(id);
    });
}

}  // namespace game
