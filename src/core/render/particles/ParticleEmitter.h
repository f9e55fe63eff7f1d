// A source of particles in a modular particle system: where new particles
// appear, how many it makes on its own, and the list of modules that the game
// writes to give them their motion, looks and death. Bursts make particles on
// request; a steady rate makes them over time.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/render/BlendMode.h"
#include "core/render/Texture.h"
#include "core/render/particles/ParticlePool.h"
#include "core/render/particles/iParticleModule.h"

namespace core {

class ParticleEmitter : public base::Object {
public:
    // Particles come from p_pool, shared with other emitters, or from a pool of
    // plain particles of the emitter's own.
    explicit ParticleEmitter(std::shared_ptr<ParticlePool> p_pool = nullptr);

    // --- Modules (run in the order added) --------------------------------------
    void addModule(std::shared_ptr<iParticleModule> p_module);
    // Safe inside the module's own update: the running step skips it from then on.
    void removeModule(const iParticleModule& p_module);
    std::size_t numModules() const;

    // --- Particles -------------------------------------------------------------
    // Takes p_count particles, resets them at the emitter's position, appends them
    // and runs the modules' spawn hooks on each. The last one made, or nullptr.
    Particle* burst(int p_count);
    const std::vector<Particle*>& particles() const { return m_particles; }
    Particle* lastParticle() const { return m_last; }
    // Lets every particle go at once.
    void clear();

    // One step: the steady rate, every module's update on every live particle in
    // the order they were made, then the dead go back to the pool.
    void step(double p_milliseconds);

    // --- Settings --------------------------------------------------------------
    double x() const { return m_x; }
    double y() const { return m_y; }
    void setPosition(double p_x, double p_y) {
        m_x = p_x;
        m_y = p_y;
    }
    const TexturePtr& texture() const { return m_texture; }
    void setTexture(TexturePtr p_texture) { m_texture = std::move(p_texture); }
    BlendMode blendMode() const { return m_blend; }
    void setBlendMode(BlendMode p_blend) { m_blend = p_blend; }

    // Particles per second while emitting (0: bursts only).
    double rate() const { return m_rate; }
    void setRate(double p_perSecond) { m_rate = p_perSecond; }
    bool emitting() const { return m_emitting; }
    void setEmitting(bool p_emitting) { m_emitting = p_emitting; }
    // Seconds the emitter runs (0: for ever). A looping emitter starts its span
    // again; one that does not stops emitting and reports signalOnComplete once.
    double duration() const { return m_duration; }
    void setDuration(double p_seconds) { m_duration = p_seconds; }
    bool looping() const { return m_loop; }
    void setLooping(bool p_loop) { m_loop = p_loop; }
    // Seconds run since made or since the last loop.
    double time() const { return m_time; }
    bool finished() const { return m_finished; }

    // Whether its particles take part in the system's neighbour pass.
    bool neighbourInteraction() const { return m_neighbours; }
    void setNeighbourInteraction(bool p_on) { m_neighbours = p_on; }

    const std::shared_ptr<ParticlePool>& pool() const { return m_pool; }

    // The span of a non-looping emitter has run out. Listeners may destroy it.
    base::Signal<ParticleEmitter*> signalOnComplete;

protected:
    void _destroy() override;

private:
    void spawnOne();
    void releaseDead();

    std::shared_ptr<ParticlePool> m_pool;
    std::vector<std::shared_ptr<iParticleModule>> m_modules;
    // Modules taken out during a step live until it ends.
    std::vector<std::shared_ptr<iParticleModule>> m_retired;
    bool m_stepping = false;
    std::vector<Particle*> m_particles;
    Particle* m_last = nullptr;

    double m_x = 0, m_y = 0;
    TexturePtr m_texture;
    BlendMode m_blend = BlendMode::Normal;
    double m_rate = 0;
    double m_owed = 0;  // particles the rate has earned but not yet made
    bool m_emitting = true;
    double m_duration = 0;
    bool m_loop = false;
    double m_time = 0;
    bool m_finished = false;
    bool m_neighbours = false;
};

}  // namespace core
