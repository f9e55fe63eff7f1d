/*
 * Launches each particle upward in a fan at a random speed and ages it until it dies. The
 * constructor draws one lifetime, which spawn() copies into totalEnergy; update() then measures
 * age against that value, so the particles of one module live equally long.
 */
#include "game/physics/explosion/ExplosionModule.h"

#include <cmath>
#include <numbers>

#include "base/Random.h"
#include "game/physics/fireworks/FireWorkParticle.h"

namespace game {

namespace {
constexpr double FADE_SHARPNESS = 10;
}

ExplosionModule::ExplosionModule(double p_r, double p_g, double p_b)
    : m_r(p_r), m_g(p_g), m_b(p_b), m_totalLifeTime(base::Random::shared().range(LIFE_MIN_MS, LIFE_MAX_MS)) {}

void ExplosionModule::spawn(core::ParticleEmitter&, core::Particle& p_particle) {
    base::Random& random = base::Random::shared();
    // The square root spreads the launches evenly over the fan's area; a plain random factor would
    // crowd them near the centre.
    const double speed = MAX_SPEED * std::sqrt(random.next());
    // The range gives about -2.36 to -0.79 radians, where the sine is negative, so velocityY
    // points up the screen.
    angle = random.range(DIRECTION_MIN, DIRECTION_MAX) / 1000.0 - std::numbers::pi;
    p_particle.velocityX = speed * std::cos(angle);
    // Twice as fast up as sideways: a tall spray.
    p_particle.velocityY = 2 * speed * std::sin(angle);
    if (auto* star = dynamic_cast<FireWorkParticle*>(&p_particle)) {
        star->maxVelocityX = p_particle.velocityX;
        star->maxVelocityY = p_particle.velocityY;
    }
    p_particle.rotation = random.next() * 2 * std::numbers::pi;
    p_particle.scaleX = p_particle.scaleY = 1;
    p_particle.totalEnergy = m_totalLifeTime;
    p_particle.red = m_r;
    p_particle.green = m_g;
    p_particle.blue = m_b;
}

void ExplosionModule::update(core::ParticleEmitter&, core::Particle& p_particle, double p_milliseconds) {
    // Taken before age advances, so the fade starts one step after the half-life is passed. A life
    // of zero counts as fully lived and avoids the division.
    const double lived = p_particle.totalEnergy > 0 ? p_particle.age / p_particle.totalEnergy : 1;
    p_particle.rotation += SPIN;
    p_particle.age += p_milliseconds;
    p_particle.scaleX = p_particle.scaleY = FLYING_SCALE;
    const double k = p_milliseconds / STEP_MS;
    p_particle.velocityY -= DRAG * p_particle.velocityY * k;
    if (lived > 0.5 && p_particle.totalEnergy > 0) {
        // Stays near 1 and drops late: at 90% of the life alpha is 1 - 2^-1 = 0.5, at 100% it is
        // 0.
        p_particle.alpha = 1 - std::pow(2, FADE_SHARPNESS * (p_particle.age / p_particle.totalEnergy - 1));
    }
    p_particle.x += p_particle.velocityX * k;
    p_particle.y += p_particle.velocityY * k;
    if (p_particle.age >= p_particle.totalEnergy) p_particle.dead = true;
}

}  // namespace game
