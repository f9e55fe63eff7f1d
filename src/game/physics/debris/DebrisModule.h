// The motion of the debris specks: a slow drift that every unit hit speeds up
// for a moment, a gentle push from the neighbours, and a speck that leaves the
// area above the board placed anew inside it, where it fades and grows in.
#pragma once

#include "base/ProcessState.h"
#include "core/render/particles/iParticleModule.h"

namespace game {

class DebrisParticle;

class DebrisModule : public core::iParticleModule {
public:
    static constexpr double NO_ATTACK = 1;
    // A unit's hit sets the factor to this.
    static constexpr double HIT_ATTACK = 20;
    static constexpr double MAX_ALPHA = 0.5;
    static constexpr double MAX_PUSH = 0.15;
    static constexpr double PUSH_SHARE = 0.5;
    static constexpr double SPEED_LIMIT = 3;  // px per 60 ms and axis
    static constexpr int MARGIN = 20;         // px kept from the edges when placed
    static constexpr double STEP_MS = 60;
    static constexpr int LIFE_STEP_MS = 160;
    static constexpr int LIFE_STEPS_MIN = 40;
    static constexpr int LIFE_STEPS_MAX = 50;

    // How fast all debris drifts: above 1 after a hit, back at 1 as the field
    // runs. One value for the whole program; reset() at a restart.
    static inline double attackFactor = NO_ATTACK;
    static void reset() { attackFactor = NO_ATTACK; }

    // Draws the growing time all specks of this module share.
    DebrisModule(double p_r, double p_g, double p_b);

    void spawn(core::ParticleEmitter& p_emitter, core::Particle& p_particle) override;
    void update(core::ParticleEmitter& p_emitter, core::Particle& p_particle, double p_milliseconds) override;

    // The area the specks stay in, from (0, 0).
    int maxWidth = 0;
    int maxHeight = 0;

private:
    void place(DebrisParticle& p_particle) const;

    double m_r, m_g, m_b;
    int m_totalLifeTime;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"game::DebrisModule", &reset};
};

}  // namespace game
