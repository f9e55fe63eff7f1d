/*
 * Plays a tinted blast on a cell, at once or after a delay, and a rotated shot; show() stores the
 * colour that showSecondary() uses too, so it has to come first.
 */
#include "game/grid/effects/EffectExplode.h"

#include "core/tweens/QMActuator.h"
#include "game/grid/Grid.h"
#include "game/grid/effects/EffectClip.h"

namespace game {

void EffectExplode::show(int p_row, int p_column, double p_delay, const GridColor& p_colour) {
    m_colour = p_colour;
    // Here the blast runs before show() returns; otherwise it waits for the timer, and m_blasts
    // counts it only when it goes off.
    if (p_delay <= 0) {
        blast(p_row, p_column);
        return;
    }
    auto timer = core::QMActuator::create(this, p_delay, {});
    if (base::Tween* waiting = timer.live()) {
        waiting->onComplete(this, [this, p_row, p_column] { blast(p_row, p_column); });
    }
}

void EffectExplode::blast(int p_row, int p_column) {
    ++m_blasts;
    EffectClip::playOnce(m_services, BLAST, "blast", m_scale, m_layer, Grid::cellX(p_column), Grid::cellY(p_row), 0,
                         m_colour);
}

void EffectExplode::showSecondary(int p_row, int p_column, double p_rotation) {
    EffectClip::playOnce(m_services, SHOT, "shot", m_scale * SHOT_SCALE, m_layer, Grid::cellX(p_column),
                         Grid::cellY(p_row), p_rotation, m_colour);
}

}  // namespace game
