// One faint speck of the debris field above the board: it drifts at its own
// speed, is pushed by its neighbours, and grows in again after it is placed.
#pragma once

#include "core/render/particles/Particle.h"

namespace game {

class DebrisParticle : public core::Particle {
public:
    double maxVelocity = 0;  // drift speed, px per 60 ms
    double maxVelocityX = 0;
    double maxVelocityY = 0;
    // The push of the neighbours, gathered over the steps.
    double velX = 0;
    double velY = 0;
    double targetScale = 1;
    // energy / maxEnergy is how far the speck has grown in, 0 to 1.
    double energy = 0;
    double maxEnergy = 1;
};

}  // namespace game
