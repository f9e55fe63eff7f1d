/*
 * Keeps at most one looping emitter in the shared layer, which owns it, and steers it through a
 * module held here as well. Starting creates the pair or, if it is already running, just updates
 * its delta; stopping removes it, and a later start builds a new one.
 */
#include "game/effects/PlasmaEffect.h"

#include <utility>

#include "game/physics/plasma/PlasmaModule.h"

namespace game {

PlasmaEffect::PlasmaEffect(const EffectServices& p_services, int p_width, int p_height, double p_x, double p_y,
                           core::TexturePtr p_texture)
    : m_layer(p_services.particles),
      m_width(p_width),
      m_height(p_height),
      m_x(p_x),
      m_y(p_y),
      m_texture(std::move(p_texture)) {}

void PlasmaEffect::start(int p_delta, double p_r, double p_g, double p_b) {
    if (m_destroyed) return;
    if (!running()) {
        core::GParticlesComponent* layer = m_layer.live();
        if (layer == nullptr) return;
        // Colours are read only here: calling start() on a running effect with other colours
        // changes nothing but delta, so a new colour needs stop() first.
        m_plasma_module = std::make_shared<PlasmaModule>(m_width, m_height, p_r, p_g, p_b);
        auto emitter = base::makeOwned<core::ParticleEmitter>();
        emitter->setRate(RATE);
        emitter->setDuration(DURATION_S);
        emitter->setLooping(true);
        emitter->addModule(m_plasma_module);
        emitter->setTexture(m_texture);
        emitter->setPosition(m_x, m_y);
        m_emitter = emitter.ref();
        layer->addEmitter(std::move(emitter));
    }
    m_plasma_module->delta = p_delta;
}

void PlasmaEffect::stop() {
    // Fetched before the reference is reset, as the removal below still needs it. With nothing
    // running it is null and the call has no effect, so repeated stops are harmless.
    core::ParticleEmitter* emitter = m_emitter.live();
    m_emitter.reset();
    m_plasma_module.reset();
    core::GParticlesComponent* layer = m_layer.live();
    if (emitter != nullptr && layer != nullptr) layer->removeEmitter(*emitter);
}

// The emitter loops, so there is no run time to watch here.
void PlasmaEffect::onUpdate(int) {}

void PlasmaEffect::_destroy() {
    stop();
    AbstractClass::_destroy();
}

}  // namespace game
