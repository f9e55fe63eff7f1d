// One glow particle of the long-chain plasma: born just outside one of the
// four screen edges, it creeps inward while it shrinks and fades in half a
// second.
#pragma once

#include "core/render/particles/iParticleModule.h"

namespace game {

class PlasmaModule : public core::iParticleModule {
public:
    static constexpr double MIN_SPEED = 10;   // px per second
    static constexpr double SPEED_SPAN = 30;  // added at random
    static constexpr double MIN_SCALE = 5;
    static constexpr double SCALE_SPAN = 10;
    static constexpr double LIFE_MS = 500;

    PlasmaModule(int p_width, int p_height, double p_r, double p_g, double p_b)
        : m_r(p_r), m_g(p_g), m_b(p_b), m_width(p_width), m_height(p_height) {}

    void spawn(core::ParticleEmitter& p_emitter, core::Particle& p_particle) override;
    void update(core::ParticleEmitter& p_emitter, core::Particle& p_particle, double p_milliseconds) override;

    double red() const { return m_r; }
    double green() const { return m_g; }
    double blue() const { return m_b; }

    // How far outside the edges particles are born, px.
    int delta = 0;

private:
    double m_r, m_g, m_b;
    int m_width, m_height;
};

}  // namespace game
