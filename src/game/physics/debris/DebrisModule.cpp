/*
 * Sets up and moves the debris specks: spawn draws a drift velocity and a target size for each,
 * and update scales that drift by the shared attackFactor, adds the gathered neighbour push,
 * limits the sum and moves the speck. A speck outside the area goes back through place, whose
 * zeroed energy makes the following updates grow it in again. maxWidth and maxHeight must be set
 * before the first spawn, since place draws positions from them.
 */
#include "game/physics/debris/DebrisModule.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Random.h"
#include "game/physics/debris/DebrisParticle.h"

namespace game {

namespace {

constexpr int SPEED_MIN = 1;  // hundredths of a px per 60 ms
constexpr int SPEED_MAX = 50;
constexpr int SCALE_MIN = 5;  // tenths
constexpr int SCALE_MAX = 10;

double finiteOrZero(double p_value) { return std::isfinite(p_value) ? p_value : 0; }

// Holds a component to the limit and scales the other by the same factor, so
// the direction stays.
void limit(double& p_main, double& p_other) {
    if (p_main > DebrisModule::SPEED_LIMIT) {
        p_other *= DebrisModule::SPEED_LIMIT / p_main;
        p_main = DebrisModule::SPEED_LIMIT;
    } else if (p_main < -DebrisModule::SPEED_LIMIT) {
        p_other *= DebrisModule::SPEED_LIMIT / -p_main;
        p_main = -DebrisModule::SPEED_LIMIT;
    }
}

}  // namespace

// The growing time comes out between 40 * 160 = 6400 and 50 * 160 = 8000 ms.
DebrisModule::DebrisModule(double p_r, double p_g, double p_b)
    : m_r(p_r),
      m_g(p_g),
      m_b(p_b),
      m_totalLifeTime(base::Random::shared().range(LIFE_STEPS_MIN, LIFE_STEPS_MAX) * LIFE_STEP_MS) {}

// Drift, target size and colour are left alone, so a speck placed anew keeps its own character.
void DebrisModule::place(DebrisParticle& p_particle) const {
    base::Random& random = base::Random::shared();
    p_particle.x = random.range(MARGIN, maxWidth - MARGIN);
    p_particle.y = random.range(MARGIN, maxHeight - MARGIN);
    p_particle.energy = 0;
    p_particle.velX = p_particle.velY = 0;
    p_particle.alpha = 0;
    p_particle.fluidX = p_particle.fluidY = 0;
    p_particle.density = p_particle.nearDensity = 0;
}

void DebrisModule::spawn(core::ParticleEmitter&, core::Particle& p_particle) {
    auto* speck = dynamic_cast<DebrisParticle*>(&p_particle);
    if (speck == nullptr) return;
    base::Random& random = base::Random::shared();
    const double direction = random.next() * 2 * std::numbers::pi;
    speck->maxVelocity = random.range(SPEED_MIN, SPEED_MAX) / 100.0;
    // Has to come before the alpha and energy lines below, because it sets both to 0.
    place(*speck);
    speck->velocityX = speck->maxVelocityX = speck->maxVelocity * std::cos(direction);
    speck->velocityY = speck->maxVelocityY = speck->maxVelocity * std::sin(direction);
    speck->maxEnergy = m_totalLifeTime;
    speck->red = m_r;
    speck->green = m_g;
    speck->blue = m_b;
    // A speck of a burst starts fully grown.
    speck->alpha = 1;
    speck->energy = speck->maxEnergy;
    speck->targetScale = random.range(SCALE_MIN, SCALE_MAX) / 10.0;
    speck->scaleX = speck->scaleY = speck->targetScale;
    speck->blend = core::BlendMode::Add;
}

void DebrisModule::update(core::ParticleEmitter&, core::Particle& p_particle, double p_milliseconds) {
    auto* speck = dynamic_cast<DebrisParticle*>(&p_particle);
    if (speck == nullptr) return;
    const double k = p_milliseconds / STEP_MS;
    speck->energy = std::min(speck->energy + p_milliseconds, speck->maxEnergy);
    const double grown = speck->maxEnergy > 0 ? speck->energy / speck->maxEnergy : 1;
    // Rebuilt from the drawn drift in each step, so the factor never compounds: a drift of 0.1 at
    // factor 20 gives 2, and returns to 0.1 with the factor at 1.
    speck->velocityX = speck->maxVelocityX * attackFactor;
    speck->velocityY = speck->maxVelocityY * attackFactor;
    // A fully grown speck shows at 0.5, so the alpha of 1 from spawn lasts only until its first
    // step.
    speck->alpha = std::clamp(MAX_ALPHA * grown, 0.0, MAX_ALPHA);
    speck->scaleX = speck->scaleY = speck->targetScale * grown;

    if (speck->density > 0 && !speck->fixed) {
        if (!std::isfinite(speck->fluidX) || !std::isfinite(speck->fluidY)) {
            speck->density = speck->nearDensity = 0;
        }
        const double fluidX = finiteOrZero(speck->fluidX);
        const double fluidY = finiteOrZero(speck->fluidY);
        const double weight = 0.9 * speck->density + 0.1;
        // velX gathers over the steps but stays within 0.15, and half of it counts, so neighbours
        // add at most 0.075 px per 60 ms on an axis.
        speck->velX = std::clamp(speck->velX + fluidX / weight, -MAX_PUSH, MAX_PUSH);
        speck->velY = std::clamp(speck->velY + fluidY / weight, -MAX_PUSH, MAX_PUSH);
        speck->velocityX += speck->velX * PUSH_SHARE;
        speck->velocityY += speck->velY * PUSH_SHARE;
    }

    // Both calls are needed, one per axis: (6, 8) becomes (3, 4) and then (2.25, 3). The second
    // only shrinks x, so the first limit still holds.
    limit(speck->velocityX, speck->velocityY);
    limit(speck->velocityY, speck->velocityX);
    speck->x += speck->velocityX * k;
    speck->y += speck->velocityY * k;
    // The new spot is random inside the margins, not the opposite edge; with alpha at 0 the jump
    // is not seen.
    if (speck->y > maxHeight || speck->y < 0 || speck->x < 0 || speck->x > maxWidth) place(*speck);
}

}  // namespace game
