// One glowing speck of a firework or a reward-star spray: an engine particle
// that remembers the velocity it was launched with and, for a firework, the
// trail of sparks it draws behind it.
#pragma once

#include "base/Object.h"
#include "core/render/particles/Particle.h"
#include "core/render/particles/ParticleEmitter.h"

namespace game {

class FireWorkParticle : public core::Particle {
public:
    FireWorkParticle();

    // Marks the particle dead and ends its trail's emission in the same step,
    // so no spark is born where the particle no longer is.
    void die();

    // The velocity given at launch; kept for modules that want it back.
    double maxVelocityX = 0;
    double maxVelocityY = 0;
    // A whole number from 1 to 10, drawn once when the object is made.
    double maxVelocity = 1;
    // The trail emitter following this particle, while it has one.
    base::Ref<core::ParticleEmitter> trail;
};

}  // namespace game
