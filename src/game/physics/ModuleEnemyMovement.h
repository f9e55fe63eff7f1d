// How a germ keeps its place: a damped spring pulls its particle to its slot in
// the formation (which turns with the formation's body), a softer push keeps it
// off the slot's centre, and the fluid moves it in proportion to its inverse
// mass. The horizontal springs are half as stiff as the vertical ones.
#pragma once

#include "core/render/particles/iParticleModule.h"

namespace game {

class ModuleEnemyMovement : public core::iParticleModule {
public:
    static constexpr double FLUID_CAP = 0.2;
    static constexpr double VELOCITY_CAP = 2;
    static constexpr double STEP_MS = 30;

    // Caps each component at 2 and scales the other with it, so the direction stays.
    static void capKeepingDirection(double& p_x, double& p_y);

    void spawn(core::ParticleEmitter& p_emitter, core::Particle& p_particle) override;
    void update(core::ParticleEmitter& p_emitter, core::Particle& p_particle, double p_milliseconds) override;

    // Simulation units per screen unit.
    double scale = 0.4;
    // The field the germs stay in, in simulation units; above it there is no bound.
    int maxWidth = 0;
    int maxHeight = 0;
    // The particle spawned last.
    core::Particle* particle = nullptr;
};

}  // namespace game
