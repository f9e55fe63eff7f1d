#include "core/render/ostrel/GPhysicsComponent.h"

#include <algorithm>

namespace core {

void GPhysicsComponent::reinit() {
    m_system->dispose();
    m_system = std::make_unique<ostrel::ParticleSystem>();
    m_system->setNeighbourInteraction(true);
}

void GPhysicsComponent::update(double p_milliseconds) {
    if (!isDestroyed()) m_system->step(p_milliseconds);
}

void GPhysicsComponent::addEmitter(base::Owned<ostrel::ParticleEmitter> p_emitter) {
    if (!isDestroyed() && p_emitter) m_system->addEmitter(std::move(p_emitter));
}

base::Owned<ostrel::ParticleEmitter> GPhysicsComponent::removeEmitter(ostrel::ParticleEmitter& p_emitter) {
    return m_system->removeEmitter(p_emitter);
}

ostrel::ParticleEmitter* GPhysicsComponent::getEmitter(std::size_t p_index) const {
    return p_index < m_system->numEmitters() ? m_system->emitter(p_index) : nullptr;
}

void GPhysicsComponent::setPosition(double p_x, double p_y) { m_system->setOffset(p_x, p_y); }

void GPhysicsComponent::setScale(double p_scale, int p_width, int p_height) {
    m_scale = p_scale;
    m_system->layGrid(0, 0, p_width, p_height, GRID_CELL);
}

std::vector<ostrel::Particle*> GPhysicsComponent::getNeighbours(const ostrel::Particle& p_particle) const {
    std::vector<ostrel::Particle*> found;
    if (!m_system->grid().laid()) return found;
    m_system->grid().query(p_particle.x, p_particle.y, m_system->fluid().range, found);
    std::erase_if(found, [&p_particle](const ostrel::Particle* p_other) {
        return p_other == &p_particle || p_other->type == p_particle.type || p_other->dead;
    });
    return found;
}

void GPhysicsComponent::_destroy() {
    m_system->dispose();
    m_onCollision = nullptr;
    ostrel::Component::_destroy();
}

}  // namespace core
