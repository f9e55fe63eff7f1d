/*
 * Picks one of four edges at random, places the particle there and gives it a speed toward the
 * inside, then moves, shrinks and fades it by elapsed time. spawn() and update() share a sign
 * convention: a positive velocityY means upward, against the screen's y axis, and changing it in
 * one requires changing it in the other.
 */
#include "game/physics/plasma/PlasmaModule.h"

#include <cmath>

#include "base/Random.h"
#include "core/render/particles/Particle.h"

namespace game {

namespace {
// spawn() casts a random number from 0 to 3 to this type, so the values must stay consecutive from
// zero and match the factor 4 used there.
enum class Side { Top, Bottom, Left, Right };
}

void PlasmaModule::spawn(core::ParticleEmitter&, core::Particle& p_particle) {
    base::Random& random = base::Random::shared();
    const auto side = static_cast<Side>(static_cast<int>(std::floor(4 * random.next())));
    // Vertical speeds are read against their sign by update(): every side moves inward.
    switch (side) {
        case Side::Top:
            p_particle.x = random.next() * m_width;
            p_particle.y = -delta;
            // Gives -10 to -40, which update() subtracts from y, so the particle moves down into
            // the screen. Over a life of 500 ms it covers 5 to 20 px.
            p_particle.velocityY = -(SPEED_SPAN * random.next()) - MIN_SPEED;
            break;
        case Side::Bottom:
            p_particle.x = random.next() * m_width;
            p_particle.y = m_height + delta;
            p_particle.velocityY = SPEED_SPAN * random.next() + MIN_SPEED;
            break;
        case Side::Left:
            p_particle.x = -delta;
            p_particle.y = random.next() * m_height;
            p_particle.velocityX = SPEED_SPAN * random.next() + MIN_SPEED;
            break;
        case Side::Right:
            p_particle.x = m_width + delta;
            p_particle.y = random.next() * m_height;
            p_particle.velocityX = -(SPEED_SPAN * random.next()) - MIN_SPEED;
            break;
    }
    p_particle.scaleX = p_particle.scaleY = MIN_SCALE + SCALE_SPAN * random.next();
    p_particle.red = m_r;
    p_particle.green = m_g;
    p_particle.blue = m_b;
    p_particle.blend = core::BlendMode::Add;
    p_particle.totalEnergy = LIFE_MS;
}

void PlasmaModule::update(core::ParticleEmitter&, core::Particle& p_particle, double p_milliseconds) {
    const double seconds = p_milliseconds / 1000;
    p_particle.age += p_milliseconds;
    p_particle.x += p_particle.velocityX * seconds;
    p_particle.y -= p_particle.velocityY * seconds;
    // Takes off one unit of scale per second, so 0.5 over the whole life; from a starting scale of
    // 5 or more the size stays well above zero.
    p_particle.scaleX -= seconds;
    p_particle.scaleY -= seconds;
    p_particle.alpha = 1 - p_particle.age / p_particle.totalEnergy;
    if (p_particle.age >= p_particle.totalEnergy) p_particle.dead = true;
}

}  // namespace game
