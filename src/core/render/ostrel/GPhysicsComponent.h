// The moving units of a battle as particles that push each other apart like a
// fluid. It sits on a node that is never drawn: it draws nothing, is never hit
// and takes no pointer input. Its owner steps it once per tick.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "ostrel/Component.h"
#include "ostrel/particles/ParticleSystem.h"

namespace core {

class GPhysicsComponent : public ostrel::Component {
public:
    static constexpr double GRID_CELL = 20;  // units
    using CollisionCallback = std::function<void(ostrel::Particle&, ostrel::Particle&)>;

    // A new, empty particle system in place of the old one.
    void reinit();
    void update(double p_milliseconds);
    void addEmitter(base::Owned<ostrel::ParticleEmitter> p_emitter);
    base::Owned<ostrel::ParticleEmitter> removeEmitter(ostrel::ParticleEmitter& p_emitter);
    // nullptr past the last emitter.
    ostrel::ParticleEmitter* getEmitter(std::size_t p_index) const;
    void setPosition(double p_x, double p_y);
    // Keeps the scale and lays the neighbour grid over (0, 0) to (width, height).
    void setScale(double p_scale, int p_width, int p_height);
    double scale() const { return m_scale; }
    // Kept for the owner; no step calls it.
    void addOnCollision(CollisionCallback p_callback) { m_onCollision = std::move(p_callback); }
    // The particles of another type tag within meeting range of p_particle at
    // the latest step.
    std::vector<ostrel::Particle*> getNeighbours(const ostrel::Particle& p_particle) const;

    ostrel::ParticleSystem& system() { return *m_system; }
    const ostrel::ParticleSystem& system() const { return *m_system; }

protected:
    void onAttach() override { reinit(); }
    void _destroy() override;

private:
    std::unique_ptr<ostrel::ParticleSystem> m_system = std::make_unique<ostrel::ParticleSystem>();
    double m_scale = 1;
    CollisionCallback m_onCollision;
};

}  // namespace core
