/*
 * Launches particles round a centre, then moves them under gravity and drag until their life runs
 * out. The angle carries over from one spawn() to the next, so consecutive particles leave in
 * different directions. update() ends a FireWorkParticle through die(), which stops its trail as
 * well, and any other particle by its dead flag.
 */
#include "game/physics/fireworks/FireWorkModule.h"

#include <cmath>
#include <numbers>

#include "base/Random.h"
#include "game/physics/fireworks/FireWorkParticle.h"

namespace game {

void FireWorkModule::spawn(core::ParticleEmitter&, core::Particle& p_particle) {
    base::Random& random = base::Random::shared();
    const double direction = angle;
    // 18 radians is two full turns plus about 311 degrees, so each launch lies about 49 degrees
    // back from the one before.
    angle += ANGLE_STEP;
    const double speed = MAX_SPEED * std::sqrt(random.next());
    p_particle.velocityX = speed * std::cos(direction);
    p_particle.velocityY = speed * std::sin(direction);
    if (auto* firework = dynamic_cast<FireWorkParticle*>(&p_particle)) {
        firework->maxVelocityX = p_particle.velocityX;
        firework->maxVelocityY = p_particle.velocityY;
    }
    p_particle.rotation = random.next() * 2 * std::numbers::pi;
    p_particle.scaleX = p_particle.scaleY = BASIC_SCALE;
    p_particle.totalEnergy = random.range(LIFE_MIN_MS, LIFE_MAX_MS);
    p_particle.red = m_r;
    p_particle.green = m_g;
    p_particle.blue = m_b;
    p_particle.blend = core::BlendMode::Add;
}

void FireWorkModule::update(core::ParticleEmitter&, core::Particle& p_particle, double p_milliseconds) {
    const double lived = p_particle.totalEnergy > 0 ? p_particle.age / p_particle.totalEnergy : 1;
    p_particle.age += p_milliseconds;
    if (lived > 0.5) {
        // Falls from 1 at half-life to 0 at the end: at 75% of the life it is 0.5, giving alpha
        // 0.5 and scale 0.2. Colour turns white as soon as this phase begins.
        const double left = 1 - (lived - 0.5) / 0.5;
        p_particle.red = p_particle.green = p_particle.blue = 1;
        p_particle.alpha = left;
        p_particle.scaleX = p_particle.scaleY = left * BASIC_SCALE;
    }
    const double k = p_milliseconds / STEP_MS;
    // Gravity goes in before drag, so with 60 ms steps the fall settles at about 1.13, where (1.13
    // + 0.2) * 0.85 gives 1.13 again.
    p_particle.velocityY += GRAVITY * k;
    p_particle.velocityX -= DRAG * p_particle.velocityX * k;
    p_particle.velocityY -= DRAG * p_particle.velocityY * k;
    p_particle.x += p_particle.velocityX * k;
    p_particle.y += p_particle.velocityY * k;
    if (p_particle.age < p_particle.totalEnergy) return;
    if (auto* firework = dynamic_cast<FireWorkParticle*>(&p_particle)) {
        firework->die();
    } else {
        p_particle.dead = true;
    }
}

}  // namespace game
