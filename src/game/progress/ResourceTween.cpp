/*
 * Moves a sprite through growing and then fading, one step per tick, and signals once at the end.
 */
#include "game/progress/ResourceTween.h"

namespace game {

void ResourceTween::initialize(iResourceEffects& p_effects, core::iDisplayObject& p_container, double p_x, double p_y,
                               const std::string& p_file, double p_baseScale) {
    m_baseScale = p_baseScale;
    m_sprite = p_effects.createTweenSprite(p_container, p_file, p_x, p_y, p_baseScale);
}

void ResourceTween::onTick() {
    if (!m_sprite || m_completed) return;
    // Growth overshoots slightly: nine ticks reach 1.999 times the base scale, so a tenth takes it
    // to about 2.16 before fading starts.
    if (m_sprite->scale() < GROWN_FACTOR * m_baseScale) {
        m_sprite->setScale(m_sprite->scale() * (1 + GROWTH_PER_TICK));
        return;
    }
    m_sprite->setAlpha(m_sprite->alpha() - FADE_PER_TICK);
    if (m_sprite->alpha() <= 0) {
        m_sprite->setAlpha(0);
        // Set before the signal, so a listener already sees completed() as true.
        m_completed = true;
        signalOnCompleted.dispatch(this);
    }
}

void ResourceTween::destroy() {
    signalOnCompleted.removeAll();
    m_sprite.reset();
}

}  // namespace game
