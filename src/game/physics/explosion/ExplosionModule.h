// The flight of one reward star of a box or shop spray: thrown upward in a
// fan, braked only vertically, turning as it goes, and fading fast at the end
// of a life that every star of its emitter shares.
#pragma once

#include "core/render/particles/iParticleModule.h"

namespace game {

class ExplosionModule : public core::iParticleModule {
public:
    static constexpr double MAX_SPEED = 15;  // px per 60 ms
    // The fan of directions, in thousandths of a radian above -pi.
    static constexpr int DIRECTION_MIN = 785;
    static constexpr int DIRECTION_MAX = 2350;
    static constexpr int LIFE_MIN_MS = 800;
    static constexpr int LIFE_MAX_MS = 1000;
    static constexpr double FLYING_SCALE = 0.5;
    static constexpr double SPIN = 0.1;  // radians per step
    static constexpr double DRAG = 0.15;
    static constexpr double STEP_MS = 60;

    // Draws the one life all particles of this module share.
    ExplosionModule(double p_r, double p_g, double p_b);

    void spawn(core::ParticleEmitter& p_emitter, core::Particle& p_particle) override;
    void update(core::ParticleEmitter& p_emitter, core::Particle& p_particle, double p_milliseconds) override;

    // The direction of the last particle launched, radians.
    double angle = 0;

private:
    double m_r, m_g, m_b;
    int m_totalLifeTime;
};

}  // namespace game
