// The moving units of a battle as particles that push each other apart like a
// fluid. It draws nothing, is never hit and takes no pointer input. Its owner
// keeps it and steps it once per tick.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "base/Object.h"
#include "core/render/particles/ModularParticleSystem.h"

namespace core {

class GPhysicsComponent : public base::Object {
public:
    GPhysicsComponent() { reinit(); }
    static constexpr double GRID_CELL = 20;  // units
    using CollisionCallback = std::function<void(core::Particle&, core::Particle&)>;

    // A new, empty particle system in place of the old one.
    void reinit();
    void update(double p_milliseconds);
    void addEmitter(base::Owned<core::ParticleEmitter> p_emitter);
    base::Owned<core::ParticleEmitter> removeEmitter(core::ParticleEmitter& p_emitter);
    // nullptr past the last emitter.
    core::ParticleEmitter* getEmitter(std::size_t p_index) const;
    void setPosition(double p_x, double p_y);
    // Keeps the scale and lays the neighbour grid over (0, 0) to (width, height).
    void setScale(double p_scale, int p_width, int p_height);
    double scale() const { return m_scale; }
    // Kept for the owner; no step calls it.
    void addOnCollision(CollisionCallback p_callback) { m_onCollision = std::move(p_callback); }
    // The particles of another type tag within meeting range of p_particle at
    // the latest step.
    std::vector<core::Particle*> getNeighbours(const core::Particle& p_particle) const;

    core::ModularParticleSystem& system() { return *m_system; }
    const core::ModularParticleSystem& system() const { return *m_system; }

protected:
    void _destroy() override;

private:
    std::unique_ptr<core::ModularParticleSystem> m_system = std::make_unique<core::ModularParticleSystem>();
    double m_scale = 1;
    CollisionCallback m_onCollision;
};

}  // namespace core
