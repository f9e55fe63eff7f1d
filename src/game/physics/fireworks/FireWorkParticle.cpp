/*
 * Stops the trail's emission when the particle dies but leaves the emitter in place, so sparks
 * already born can finish their fade.
 */
#include "game/physics/fireworks/FireWorkParticle.h"

#include "base/Random.h"

namespace game {

namespace {
constexpr int MAX_VELOCITY_LOW = 1;
constexpr int MAX_VELOCITY_HIGH = 10;
}  // namespace

FireWorkParticle::FireWorkParticle() : maxVelocity(base::Random::shared().range(MAX_VELOCITY_LOW, MAX_VELOCITY_HIGH)) {}

void FireWorkParticle::die() {
    dead = true;
    if (core::ParticleEmitter* emitter = trail.live()) emitter->setEmitting(false);
}

}  // namespace game
