/*
 * Builds one node carrying one emitter and passes each setting straight into that emitter; every
 * access goes through the live reference, so after dispose the setters do nothing.
 */
#include "core/ParticleSystem.h"

namespace core {

ParticleSystem::ParticleSystem() : m_ownedNode(ostrel::Node::create()) {
    m_node = m_ownedNode.get();
    m_emitter = m_ownedNode->addComponent<ostrel::SimpleEmitter>(ostrel::ParticlePreset{});
}

// Asks the emitter to destroy itself and drops the reference, so a second call does nothing;
// m_ownedNode is not released here.
void ParticleSystem::dispose() {
    if (ostrel::SimpleEmitter* e = emitter()) e->destroy();
    m_emitter = nullptr;
}

void ParticleSystem::setUseWorldSpace(bool p_worldSpace) {
    if (ostrel::SimpleEmitter* e = emitter()) e->settings().useWorldSpace = p_worldSpace;
}

void ParticleSystem::setEmissionTime(int p_seconds) {
    if (ostrel::SimpleEmitter* e = emitter()) e->settings().emissionTime = p_seconds;
}

void ParticleSystem::setInitialColor(int p_colour) {
    if (ostrel::SimpleEmitter* e = emitter()) e->settings().initialColor = static_cast<std::uint32_t>(p_colour);
}

void ParticleSystem::setEmit(bool p_emit) {
    if (ostrel::SimpleEmitter* e = emitter()) e->setEmitting(p_emit);
}

void ParticleSystem::setTexture(ostrel::TexturePtr p_texture) {
    if (ostrel::SimpleEmitter* e = emitter()) e->setTexture(std::move(p_texture));
}

}  // namespace core
