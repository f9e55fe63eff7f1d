// The flight of one firework particle: launched round the burst point in a
// spiral of directions, slowed by drag and pulled down by gravity, glowing at
// full size for half its life and then fading and shrinking to nothing.
#pragma once

#include "core/render/particles/iParticleModule.h"

namespace game {

class FireWorkModule : public core::iParticleModule {
public:
    static constexpr double BASIC_SCALE = 0.4;
    static constexpr double ANGLE_STEP = 18;  // radians between two launches
    static constexpr double MAX_SPEED = 15;   // px per 60 ms
    static constexpr int LIFE_MIN_MS = 900;
    static constexpr int LIFE_MAX_MS = 1500;
    static constexpr double GRAVITY = 0.2;
    static constexpr double DRAG = 0.15;
    static constexpr double STEP_MS = 60;  // velocities are in px per this many ms

    FireWorkModule(double p_r, double p_g, double p_b) : m_r(p_r), m_g(p_g), m_b(p_b) {}

    void spawn(core::ParticleEmitter& p_emitter, core::Particle& p_particle) override;
    void update(core::ParticleEmitter& p_emitter, core::Particle& p_particle, double p_milliseconds) override;

    // The direction the next particle is launched in.
    double angle = 0;

private:
    double m_r, m_g, m_b;
};

}  // namespace game
