/*
 * Moves one army particle per call: the fluid drift gathered in velX and velY and the steering
 * toward the target add up to a velocity that is capped and then applied to the position. The
 * Tuning from the subclass decides when each part applies. On the way the step also writes shared
 * state: the unit's overlapEnemy mark, and the army's len, first actor and x, y, which record the
 * unit predicted to come nearest to the target.
 */
#include "game/physics/ArmyMovementModule.h"

#include <algorithm>
#include <cmath>

#include "game/PlayerActor.h"
#include "game/enemy/EnemyGroup.h"
#include "game/physics/ActorParticle.h"
#include "game/units/PlayerActors.h"

namespace game {

void ArmyMovementModule::update(core::ParticleEmitter&, core::Particle& p_particle, double p_milliseconds) {
    if (isPaused()) return;
    auto& particle = static_cast<ActorParticle&>(p_particle);
    Actor* actor = particle.actor();
    PlayerActor* unit = actor != nullptr ? actor->asPlayer() : nullptr;
    if (unit == nullptr) return;
    const Tuning tune = tuning();
    PlayerActors* army = unit->playerGroup();
    EnemyGroup* wave = army != nullptr ? army->targetEnemyGroup() : nullptr;
    const bool clocked = tune.changeTime > 0;

    if (clocked) particle.energy += p_milliseconds;
    double vx = 0;
    double vy = 0;
    // Particles live in simulation units, targets in screen units; at scale 0.4 a particle x of 40
    // is 100 on screen.
    const Vector2D at{particle.x / scale, particle.y / scale};
    const Vector2D target = wave != nullptr ? Vector2D{wave->x(), wave->y()} : m_attack;
    const Vector2D delta = target.sub(at);
    const double dist = delta.length();
    // This step never clears the flag, so a unit that has come this near takes no more drift even
    // if the target moves off.
    if (dist < FIX_DISTANCE) particle.fixed = true;

    // With a changeTime of 500, a clock of 499 drifts, 501 steers, and exactly 500 does neither.
    const bool drifting = !clocked || particle.energy < tune.changeTime;
    if (drifting && particle.density > 0 && !particle.fixed) {
        // std::clamp lets a NaN through, and velX feeds on its own last value, so a single NaN
        // would stay in it for good.
        if (std::isnan(particle.fluidX)) particle.fluidX = NAN_FLUID;
        if (std::isnan(particle.fluidY)) particle.fluidY = NAN_FLUID;
        // The 0.1 keeps the divisor above zero for very thin fluid; a density of 2 gives 1.9.
        const double share = (particle.density * 0.9 + 0.1);
        particle.velX = std::clamp(particle.velX + particle.fluidX / share * tune.fluidFactor, -FLUID_CAP, FLUID_CAP);
        particle.velY = std::clamp(particle.velY + particle.fluidY / share * tune.fluidFactor, -FLUID_CAP, FLUID_CAP);
        vx += particle.velX;
        vy += particle.velY;
    }

    const int colour = unit->colourId();
    const bool touching =
        wave != nullptr && wave->overlap(colour, unit->position_x(), unit->position_y(), unit->collision_radius());
    // Once set, the mark holds while the wave still has damage to play off.
    if (!unit->overlapEnemy || (wave != nullptr && wave->simulationHealth() <= 0)) unit->overlapEnemy = touching;
    const double innerRadius = wave != nullptr ? std::trunc(wave->getRadiusStartBy(colour)) : 0;

    const bool steering = !clocked || particle.energy > tune.changeTime;
    // A unit exactly on its target has no way to go.
    if (steering && dist > 0 && (wave == nullptr || dist > innerRadius)) {
        const double force = touching ? tune.steering / 2 : tune.steering;
        // delta / dist is the unit direction: a delta of (30, 40) and a force of 15 add (9, 12).
        vx += force * delta.x / dist;
        vy += force * delta.y / dist;
    }

    const double stepShare = p_milliseconds / STEP_MS;
    // The look-ahead uses the velocity before the extra push and the cap below, so it can lie
    // beyond where the unit really lands.
    const Vector2D next{(particle.x + vx * stepShare) / scale, (particle.y + vy * stepShare) / scale};
    const double nextDist = target.sub(next).length();
    if (army != nullptr && (nextDist < army->len || army->firstActor() == nullptr)) {
        army->len = nextDist;
        army->setFirstActor(unit);
        army->x = next.x;
        army->y = next.y;
    }
    if (tune.pushNearWave && wave != nullptr && nextDist != 0 && particle.density > 0) {
        const double rs = wave->getRadiusStartBy(colour);
        const double re = wave->getRadiusEndBy(colour);
        // Near means inside three quarters of the ring: with radii 40 and 80 the extra push starts
        // below 70.
        if (nextDist < rs + 0.75 * (re - rs)) {
            vx += particle.velX;
            vy += particle.velY;
        }
    }

    // Each axis is capped by itself, so the direction can change: (9, 12) becomes (8, 8).
    vx = std::clamp(vx, -VELOCITY_CAP, VELOCITY_CAP);
    vy = std::clamp(vy, -VELOCITY_CAP, VELOCITY_CAP);
    particle.velocityX = vx;
    particle.velocityY = vy;
    particle.x = std::clamp(particle.x + vx * stepShare, 0.0, FIELD_WIDTH * scale);
    particle.y = std::clamp(particle.y + vy * stepShare, 0.0, FIELD_HEIGHT * scale);
}

}  // namespace game
