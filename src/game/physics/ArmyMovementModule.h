// How the player's units fly, shared by both army movement modules: drift
// apart with the fluid push from their neighbours, then head for the target
// wave (or the attack position without one) at a fixed speed, at half that
// speed while they touch it, and mark themselves as touching. Velocities are
// in simulation units per 30 ms; each step rebuilds the velocity from scratch.
#pragma once

#include "core/render/particles/iParticleModule.h"
#include "game/physics/Vector2D.h"

namespace game {

class ActorParticle;

class ArmyMovementModule : public core::iParticleModule {
public:
    static constexpr double FLUID_CAP = 2;
    static constexpr double VELOCITY_CAP = 8;
    // Within this many screen units of its target a unit stops taking fluid drift.
    static constexpr double FIX_DISTANCE = 100;
    static constexpr double FIELD_WIDTH = 320;
    static constexpr double FIELD_HEIGHT = 566;
    // A fluid component that is not a number (two units on one spot) becomes this.
    static constexpr double NAN_FLUID = 0.001;
    static constexpr double STEP_MS = 30;

    explicit ArmyMovementModule(const Vector2D& p_attackPosition) : m_attack(p_attackPosition) {}

    void update(core::ParticleEmitter& p_emitter, core::Particle& p_particle, double p_milliseconds) override;

    // Simulation units per screen unit.
    double scale = 0.4;
    const Vector2D& attackPosition() const { return m_attack; }

protected:
    struct Tuning {
        // Drift only before, steering only after this clock (0: no clock).
        double changeTime = 0;
        double fluidFactor = 1;
        double steering = 15;
        // A second share of the fluid velocity while near the wave.
        bool pushNearWave = false;
    };
    virtual Tuning tuning() const = 0;
    virtual bool isPaused() const { return false; }

private:
    Vector2D m_attack;
};

}  // namespace game
