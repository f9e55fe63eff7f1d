/*
 * Wraps a particle system with no drawing component, so the owner's update is what steps it.
 * Emitters go in and come out by ownership, and setScale lays the grid that getNeighbours
 * searches. Until a grid is laid, that search returns an empty list.
 */
#include "core/render/ostrel/GPhysicsComponent.h"

#include <algorithm>

namespace core {

// The constructor runs this too, over the system the member initialiser made, so dispose has an
// object to work on. Grid and offset belong to the system and must be set again afterwards;
// m_scale stays.
void GPhysicsComponent::reinit() {
    m_system->dispose();
    m_system = std::make_unique<core::ModularParticleSystem>();
    m_system->setNeighbourInteraction(true);
}

void GPhysicsComponent::update(double p_milliseconds) {
    if (!isDestroyed()) m_system->step(p_milliseconds);
}

void GPhysicsComponent::addEmitter(base::Owned<core::ParticleEmitter> p_emitter) {
    if (!isDestroyed() && p_emitter) m_system->addEmitter(std::move(p_emitter));
}

base::Owned<core::ParticleEmitter> GPhysicsComponent::removeEmitter(core::ParticleEmitter& p_emitter) {
    return m_system->removeEmitter(p_emitter);
}

core::ParticleEmitter* GPhysicsComponent::getEmitter(std::size_t p_index) const {
    return p_index < m_system->numEmitters() ? m_system->emitter(p_index) : nullptr;
}

void GPhysicsComponent::setPosition(double p_x, double p_y) { m_system->setOffset(p_x, p_y); }

void GPhysicsComponent::setScale(double p_scale, int p_width, int p_height) {
    m_scale = p_scale;
    m_system->layGrid(0, 0, p_width, p_height, GRID_CELL);
}

std::vector<core::Particle*> GPhysicsComponent::getNeighbours(const core::Particle& p_particle) const {
    std::vector<core::Particle*> found;
    if (!m_system->grid().laid()) return found;
    m_system->grid().query(p_particle.x, p_particle.y, m_system->fluid().range, found);
    // For a particle of type 1, a query giving another type 1, a live type 2 and a dead type 2
    // keeps just the live type 2.
    std::erase_if(found, [&p_particle](const core::Particle* p_other) {
        return p_other == &p_particle || p_other->type == p_particle.type || p_other->dead;
    });
    return found;
}

void GPhysicsComponent::_destroy() {
    m_system->dispose();
    m_onCollision = nullptr;
    base::Object::_destroy();
}

}  // namespace core
