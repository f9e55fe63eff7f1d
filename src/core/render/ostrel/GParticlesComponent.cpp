#include "core/render/ostrel/GParticlesComponent.h"

namespace core {

void GParticlesComponent::onAttach() {
    system().setNeighbourInteraction(true);
    if (node() != nullptr) m_particleContainer = base::makeOwned<NodeOstrel>(*node());
}

void GParticlesComponent::addEmitter(base::Owned<ostrel::ParticleEmitter> p_emitter) {
    if (isDestroyed() || !p_emitter) return;
    system().addEmitter(std::move(p_emitter));
}

base::Owned<ostrel::ParticleEmitter> GParticlesComponent::removeEmitter(ostrel::ParticleEmitter& p_emitter) {
    if (isDestroyed()) return nullptr;
    return system().removeEmitter(p_emitter);
}

ostrel::ParticleEmitter* GParticlesComponent::getEmitter(std::size_t p_index) const {
    return p_index < system().numEmitters() ? system().emitter(p_index) : nullptr;
}

void GParticlesComponent::setScale(double, double p_width, double p_height) {
    system().layGrid(0, 0, p_width, p_height, GRID_CELL);
}

void GParticlesComponent::_destroy() {
    m_particleContainer = nullptr;
    ostrel::ParticleSystemComponent::_destroy();
}

}  // namespace core
