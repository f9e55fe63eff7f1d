// The sparks a firework particle leaves behind: each stays where it was born,
// white, fading and shrinking over half a second.
#pragma once

#include "core/render/particles/iParticleModule.h"

namespace game {

class FireWorkTrailModule : public core::iParticleModule {
public:
    static constexpr double SPAWN_SCALE = 0.5;
    static constexpr double LIFE_MS = 500;
    static constexpr double SCALE_FACTOR = 0.33;

    // The tint is kept for a caller that reads it; the sparks stay white.
    FireWorkTrailModule(double p_r, double p_g, double p_b) : m_r(p_r), m_g(p_g), m_b(p_b) {}

    void spawn(core::ParticleEmitter& p_emitter, core::Particle& p_particle) override;
    void update(core::ParticleEmitter& p_emitter, core::Particle& p_particle, double p_milliseconds) override;

    double red() const { return m_r; }
    double green() const { return m_g; }
    double blue() const { return m_b; }

private:
    double m_r, m_g, m_b;
};

}  // namespace game
