/*
 * Ties one unit to a particle borrowed from the simulation: init() takes and places it, onTick()
 * copies its position back to the unit, and _destroy() returns it. Particle positions are the
 * unit's multiplied by m_scale. After init() the body is reached through particle(), so calls on a
 * dead simulation leave everything as it is.
 */
#include "game/physics/ActorMovement.h"

#include <cmath>

#include "game/physics/ActorParticle.h"
#include "game/physics/SimulationSystem.h"
#include "game/units/Actor.h"

namespace game {

ActorMovement::ActorMovement(SimulationSystem* p_simulation, Actor& p_unit, std::string p_id)
    : m_simulation(p_simulation), m_unit(&p_unit), m_id(std::move(p_id)) {
    m_scale = p_simulation != nullptr ? p_simulation->simScale() : 1;
}

ActorParticle* ActorMovement::particle() const {
    // The particles live in the simulation's pool: gone with it.
    return m_simulation.live() != nullptr ? m_particle : nullptr;
}

void ActorMovement::init() {
    AbstractClass::init();
    SimulationSystem* simulation = m_simulation.live();
    if (simulation == nullptr) return;
    // A unit without a definition asks for kind 0.
    const int kind = m_unit->definition() ? m_unit->definition()->id_def() : 0;
    m_particle = simulation->createBody(m_unit->type(), kind);
    if (m_particle == nullptr) return;
    m_particle->setActor(m_unit);
    m_particle->x = m_unit->position_x() * m_scale;
    m_particle->y = m_unit->position_y() * m_scale;
}

void ActorMovement::onTick(int) {
    ActorParticle* body = particle();
    if (body == nullptr || m_destroyed) return;
    // Each axis that is not a number restarts from the unit's last position, before it could
    // spread to the unit. With a scale of 2, a unit at 30 puts the body back at 60.
    if (std::isnan(body->x)) body->x = m_unit->position_x() * m_scale;
    if (std::isnan(body->y)) body->y = m_unit->position_y() * m_scale;
    m_unit->setPosition(body->x / m_scale, body->y / m_scale);
}

// p_yAcc is a factor on the speed, 1 meaning none: p_y 3, scale 2 and p_yAcc 1.5 give speed 6 and
// acceleration 3.
void ActorMovement::addMotor(double, double p_y, double, double p_yAcc, double p_max) {
    m_speed = p_y * m_scale;
    m_maxSpeed = p_max * m_scale;
    m_acceleration = (p_yAcc - 1) * m_speed;
}

void ActorMovement::addImpulse(double p_x, double p_y, double, double, int) {
    if (ActorParticle* body = particle()) {
        body->velocityX += p_x;
        body->velocityY += p_y;
    }
}

Vector2D ActorMovement::velocityVector() const {
    const ActorParticle* body = particle();
    return body != nullptr ? Vector2D{body->velocityX, body->velocityY} : Vector2D{};
}

void ActorMovement::setAngle(int p_degrees) {
    if (ActorParticle* body = particle()) body->setAngleDegrees(p_degrees);
}

void ActorMovement::setFixed(bool p_fixed) {
    if (ActorParticle* body = particle()) body->fixed = p_fixed;
}

void ActorMovement::_destroy() {
    // A particle returned here also means the simulation is live, so it needs no check of its own.
    if (ActorParticle* body = particle()) {
        m_simulation->removeBody(*body);
        body->setActor(nullptr);
    }
    // The particle goes back to the pool: another unit may take it.
    m_particle = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
