/*
 * Steps one enemy particle: the fluid push, scaled by inverse mass, gives a provisional velocity;
 * the position it would lead to is compared with the formation slot, and springs computed from
 * that gap correct the velocity before it is capped and applied. The side and lower field edges
 * then stop the particle. velX and velY carry the fluid push from step to step, while the velocity
 * itself is rebuilt in each call.
 */
#include "game/physics/ModuleEnemyMovement.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "core/utils/MathUtil.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyActor.h"
#include "game/physics/ActorParticle.h"

namespace game {

namespace {
// Spring strengths of the inner push and of the pull to the slot.
constexpr double INNER_STIFFNESS = 0.1;
constexpr double INNER_DAMPING = 0.0005;
constexpr double SLOT_STIFFNESS = 0.2;
constexpr double SLOT_DAMPING = 0.001;
constexpr double FREE_SOFTENING = 10;
// Within this many screen units of its slot no spring pulls.
constexpr double REST_FIXED = 2;
constexpr double REST_FREE = 10;
}  // namespace

// The second cap can only shrink x, so the first one still holds after it: (4, 6) becomes (2, 3)
// and then about (1.33, 2).
void ModuleEnemyMovement::capKeepingDirection(double& p_x, double& p_y) {
    if (p_x > VELOCITY_CAP) {
        p_y *= VELOCITY_CAP / p_x;
        p_x = VELOCITY_CAP;
    } else if (p_x < -VELOCITY_CAP) {
        p_y *= VELOCITY_CAP / -p_x;
        p_x = -VELOCITY_CAP;
    }
    if (p_y > VELOCITY_CAP) {
        p_x *= VELOCITY_CAP / p_y;
        p_y = VELOCITY_CAP;
    } else if (p_y < -VELOCITY_CAP) {
        p_x *= VELOCITY_CAP / -p_y;
        p_y = -VELOCITY_CAP;
    }
}

void ModuleEnemyMovement::spawn(core::ParticleEmitter&, core::Particle& p_particle) {
    particle = &p_particle;
    static_cast<ActorParticle&>(p_particle).angularSpeed = core::MathUtil::intervalRandom(0.01, 0.07);
}

void ModuleEnemyMovement::update(core::ParticleEmitter&, core::Particle& p_particle, double p_milliseconds) {
    // This local hides the member of the same name, which keeps pointing at the last spawned
    // particle.
    auto& particle = static_cast<ActorParticle&>(p_particle);
    if (particle.staticParticle) return;
    Actor* actor = particle.actor();
    EnemyActor* unit = actor != nullptr ? actor->asEnemy() : nullptr;
    if (unit == nullptr) return;
    const double mass = unit->definition() ? unit->definition()->collision_mass : 0;
    // A germ without a mass takes no push at all.
    const double k = mass > 0 ? 1 / mass : 0;

    double vx = 0;
    double vy = 0;
    if (particle.density > 0 && !particle.fixed) {
        if (std::isnan(particle.fluidX) || std::isnan(particle.fluidY)) {
            if (std::isnan(particle.fluidX)) particle.fluidX = 0;
            if (std::isnan(particle.fluidY)) particle.fluidY = 0;
            // With the density at 0 the share below is 0.1, so a component that is still finite
            // counts tenfold in this step, up to the cap.
            particle.density = 0;
            particle.nearDensity = 0;
        }
        const double share = particle.density * 0.9 + 0.1;
        // Heavier germs get a lower cap as well as a weaker push: a mass of 4 gives k 0.25 and a
        // cap of 0.05.
        const double cap = FLUID_CAP * k;
        particle.velX = std::clamp(particle.velX + particle.fluidX / share * k, -cap, cap);
        particle.velY = std::clamp(particle.velY + particle.fluidY / share * k, -cap, cap);
        vx += particle.velX;
        vy += particle.velY;
    }

    const double stepShare = p_milliseconds / STEP_MS;
    const double nextX = (particle.x + vx * stepShare) / scale;
    const double nextY = (particle.y + vy * stepShare) / scale;
    const Enemy* formation = unit->enemyLayer();
    const double bodyX = formation != nullptr ? formation->body.x : 0;
    const double bodyY = formation != nullptr ? formation->body.y : 0;
    // The gap is measured from the predicted position, in screen units, and points toward the
    // slot.
    const double dx = bodyX + unit->formationX - nextX;
    const double dy = bodyY + unit->formationY - nextY;
    // A gap under 0.5 rounds to 0 and skips the springs, which also keeps the divisions below from
    // dividing by zero.
    const double distance = base::roundHalfUp(std::sqrt(dx * dx + dy * dy));
    if (distance > 0) {
        const double ux = dx / distance;
        const double uy = dy / distance;
        const double inner = unit->radiusStart();
        if (!particle.fixed && distance < inner) {
            // distance - inner is negative here, so the push leads away from the slot: with inner
            // 30, distance 20, k 0.5 and the slot straight to the right, vx changes by about
            // -0.25.
            vx += k * ux * (INNER_STIFFNESS / 2 * (distance - inner) - INNER_DAMPING * vx * ux);
            vy += k * uy * (INNER_STIFFNESS * (distance - inner) - INNER_DAMPING * vy * uy);
        }
        const double rest = particle.fixed ? REST_FIXED : REST_FREE;
        if (distance > rest) {
            double a = SLOT_STIFFNESS;
            double c = SLOT_DAMPING;
            if (!particle.fixed) {
                a /= FREE_SOFTENING;
                c /= FREE_SOFTENING;
            }
            // A free particle ends up with a stiffness of 0.01, a fixed one with 0.1. At distance
            // 60 straight below, the free pull is 0.01 * 50 = 0.5 before damping; mass plays no
            // part in it.
            a /= 2;
            c /= 2;
            vx += ux * (a / 2 * (distance - rest) - c * vx * ux);
            vy += uy * (a * (distance - rest) - c * vy * uy);
        }
    }

    capKeepingDirection(vx, vy);

    particle.x += vx * stepShare;
    particle.y += vy * stepShare;
    if (particle.y > maxHeight) {
        particle.y = maxHeight;
        vy = 0;
        // The gathered push is cleared too, or it would go on driving the particle into the edge
        // in the next steps.
        particle.velY = 0;
    }
    if (particle.x > maxWidth) {
        particle.x = maxWidth;
        vx = 0;
        particle.velX = 0;
    }
    if (particle.x < 0) {
        particle.x = 0;
        vx = 0;
        particle.velX = 0;
    }
    // Stored after the edge checks, so an axis that was stopped reports 0.
    particle.velocityX = vx;
    particle.velocityY = vy;
}

}  // namespace game
