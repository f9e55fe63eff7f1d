/*
 * Zeroes the drift clock when the spawned particle already carries a player unit; otherwise the
 * clock keeps its value.
 */
#include "game/physics/ModulePlayerMovement2.h"

#include "game/physics/ActorParticle.h"
#include "game/units/Actor.h"

namespace game {

void ModulePlayerMovement2::spawn(core::ParticleEmitter&, core::Particle& p_particle) {
    auto& particle = static_cast<ActorParticle&>(p_particle);
    Actor* actor = particle.actor();
    if (actor != nullptr && actor->asPlayer() != nullptr) particle.energy = 0;
}

}  // namespace game
