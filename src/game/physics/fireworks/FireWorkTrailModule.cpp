/*
 * Places each spark within a pixel of its birth point and then changes just its alpha and scale
 * until its life ends; update() applies no velocity.
 */
#include "game/physics/fireworks/FireWorkTrailModule.h"

#include "base/Random.h"
#include "core/render/particles/Particle.h"

namespace game {

void FireWorkTrailModule::spawn(core::ParticleEmitter&, core::Particle& p_particle) {
    base::Random& random = base::Random::shared();
    p_particle.scaleX = p_particle.scaleY = SPAWN_SCALE;
    p_particle.totalEnergy = LIFE_MS;
    p_particle.x += random.range(0, 1);
    p_particle.y -= random.range(0, 1);
    p_particle.blend = core::BlendMode::Add;
}

void FireWorkTrailModule::update(core::ParticleEmitter&, core::Particle& p_particle, double p_milliseconds) {
    p_particle.age += p_milliseconds;
    const double lived = p_particle.age / p_particle.totalEnergy;
    p_particle.alpha = 1 - lived;
    // Runs from 0.495 at birth, close to SPAWN_SCALE, through 0.33 at 250 ms to 0.165 at 500 ms,
    // so alpha and not size makes the spark vanish.
    p_particle.scaleX = p_particle.scaleY = (1.5 - lived) * SCALE_FACTOR;
    if (p_particle.age >= p_particle.totalEnergy) p_particle.dead = true;
}

}  // namespace game
