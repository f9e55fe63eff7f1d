/*
 * Runs one looping emitter in a particle host of its own, fed by a path module that this class
 * shares with it. Adding or removing a tile edits the module's path, and the birth rate is then
 * derived from the path again. The host takes over the emitter; a reference to it stays here, and
 * the stream counts as running while that is alive.
 */
#include "game/effects/StreamEffect.h"

#include <utility>

#include "core/render/iRenderSystem.h"
#include "game/physics/plasma/StreamModule.h"

namespace game {

StreamEffect::StreamEffect(const EffectServices& p_services, int, int, double p_x, double p_y,
                           core::TexturePtr p_texture)
    : m_x(p_x), m_y(p_y), m_texture(std::move(p_texture)) {
    // Without a render system there is no host, so start() gives up and the other calls do
    // nothing.
    if (p_services.renderSystem == nullptr) return;
    m_container = p_services.renderSystem->createContainer();
    // The headless backend's containers have no node: the stream then stays empty.
    m_particles = core::GParticlesComponent::attachTo(*m_container);
}

void StreamEffect::start(const std::optional<GridColor>& p_color, int p_x, int p_y, double p_r, double p_g,
                         double p_b) {
    if (m_destroyed) return;
    m_cnt = CNT_STEP;
    if (running()) return;
    core::GParticlesComponent* host = m_particles.live();
    if (host == nullptr) return;
    const GridColor colour = p_color.value_or(GridColor{p_r, p_g, p_b});
    m_stream_module = std::make_shared<StreamModule>(p_x, p_y, colour.r, colour.g, colour.b);
    auto emitter = base::makeOwned<core::ParticleEmitter>();
    emitter->setRate(m_cnt);
    emitter->setDuration(DURATION_S);
    emitter->setLooping(true);
    emitter->addModule(m_stream_module);
    emitter->setTexture(m_texture);
    emitter->setPosition(m_x, m_y);
    // The reference is taken before the move below, which leaves the local owner empty.
    m_emitter = emitter.ref();
    host->addEmitter(std::move(emitter));
}

void StreamEffect::applyPathLength() {
    // Callers have checked running(), so the module exists. The length is cut to a whole number
    // first: 3.9 gives 3 * 50 = 150 particles per second.
    m_cnt = CNT_STEP * static_cast<int>(m_stream_module->pathLength());
    if (core::ParticleEmitter* emitter = m_emitter.live()) emitter->setRate(m_cnt);
}

void StreamEffect::addEffect(int p_x, int p_y) {
    if (!running()) return;
    m_stream_module->add(p_x, p_y);
    applyPathLength();
}

void StreamEffect::removeEffect(int p_x, int p_y) {
    if (!running()) return;
    m_stream_module->remove(p_x, p_y);
    applyPathLength();
}

void StreamEffect::stop() {
    // Fetched before the reference is cleared, as the host needs the emitter for the removal.
    core::ParticleEmitter* emitter = m_emitter.live();
    m_emitter.reset();
    m_stream_module.reset();
    core::GParticlesComponent* host = m_particles.live();
    if (emitter != nullptr && host != nullptr) host->removeEmitter(*emitter);
}

void StreamEffect::setColor(const GridColor& p_color) {
    if (!running()) return;
    // The emitter was given this same module, so the colour changes without a restart.
    m_stream_module->m_r = p_color.r;
    m_stream_module->m_g = p_color.g;
    m_stream_module->m_b = p_color.b;
}

void StreamEffect::onUpdate(int p_milliseconds) {
    if (core::GParticlesComponent* host = m_particles.live(); host != nullptr && !m_destroyed) {
        host->update(p_milliseconds);
    }
}

void StreamEffect::_destroy() {
    // The stream is removed while the container its host is attached to still exists.
    stop();
    m_container = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
