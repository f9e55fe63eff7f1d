// The army's movement in battle: for their first half second the units only
// drift apart, then they only steer at the target wave.
#pragma once

#include "game/physics/ArmyMovementModule.h"

namespace game {

class ModulePlayerMovement2 : public ArmyMovementModule {
public:
    static constexpr double CHANGE_TIME_MS = 500;
    static constexpr double FLUID_FACTOR = 0.5;
    static constexpr double STEERING = 15;

    using ArmyMovementModule::ArmyMovementModule;

    // A particle handed again to a live unit starts its clock anew.
    void spawn(core::ParticleEmitter& p_emitter, core::Particle& p_particle) override;

protected:
    Tuning tuning() const override { return {CHANGE_TIME_MS, FLUID_FACTOR, STEERING, false}; }
};

}  // namespace game
