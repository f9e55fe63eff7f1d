// A piece of an emitter's behaviour that the game writes: what happens to a
// particle when it is born, and on every step of its life. An emitter runs its
// modules in the order they were added.
#pragma once

namespace core {

class Particle;
class ParticleEmitter;

class iParticleModule {
public:
    virtual ~iParticleModule() = default;

    // Whether the emitter calls spawn() and update() at all.
    virtual bool spawns() const { return true; }
    virtual bool updates() const { return true; }

    // A particle just taken and reset at the emitter's position.
    virtual void spawn(ParticleEmitter& p_emitter, Particle& p_particle) {}
    // One step of p_milliseconds for a live particle. Set dead to let it go.
    virtual void update(ParticleEmitter& p_emitter, Particle& p_particle, double p_milliseconds) {}
};

}  // namespace core
