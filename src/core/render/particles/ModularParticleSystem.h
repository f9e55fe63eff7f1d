// A modular particle system: emitters in the order added, each stepped with its
// modules, and a neighbour pass before them that gives every particle of the
// emitters that take part its density and the fluid force of its neighbours.
// The pass runs once a grid is laid and interaction is on.
#pragma once

#include <cstddef>
#include <vector>

#include "base/Object.h"
#include "core/render/particles/FluidSettings.h"
#include "core/render/particles/NeighbourGrid.h"
#include "core/render/particles/ParticleEmitter.h"

namespace core {

class ModularParticleSystem {
public:
    ModularParticleSystem() = default;
    ~ModularParticleSystem() { dispose(); }
    ModularParticleSystem(const ModularParticleSystem&) = delete;
    ModularParticleSystem& operator=(const ModularParticleSystem&) = delete;

    // Takes the emitter; it is stepped after those added before it.
    ParticleEmitter* addEmitter(base::Owned<ParticleEmitter> p_emitter);
    // Gives the emitter back (with its particles), or nothing when it is not
    // here. Safe during a step, also from the emitter's own hooks.
    base::Owned<ParticleEmitter> removeEmitter(ParticleEmitter& p_emitter);
    std::size_t numEmitters() const;
    // nullptr past the end.
    ParticleEmitter* emitter(std::size_t p_index) const;
    // Every emitter still there, in order.
    template <class F>
    void forEachEmitter(F&& p_visit) const {
        for (const auto& e : m_emitters) {
            if (e && !e->isDestroyed()) p_visit(*e);
        }
    }
    // Destroys every emitter.
    void dispose();

    // The neighbour pass, then every emitter in order.
    void step(double p_milliseconds);

    // --- Neighbours ------------------------------------------------------------
    void setNeighbourInteraction(bool p_on) { m_interaction = p_on; }
    bool neighbourInteraction() const { return m_interaction; }
    void layGrid(double p_x, double p_y, double p_width, double p_height, double p_cell) {
        m_grid.lay(p_x, p_y, p_width, p_height, p_cell);
    }
    // Filled with the places of the latest pass: modules may query it.
    const NeighbourGrid& grid() const { return m_grid; }
    FluidSettings& fluid() { return m_fluid; }

    // Where the system's (0, 0) is drawn in its node.
    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    void setOffset(double p_x, double p_y) {
        m_offsetX = p_x;
        m_offsetY = p_y;
    }

private:
    struct Pair {
        std::uint32_t i, j;
        double q, nx, ny;  // nearness 0..1 and the unit direction from i to j (0 when on one spot)
    };
    struct Sums {
        double density = 0, nearDensity = 0, fluidX = 0, fluidY = 0;
    };
    void neighbourPass();

    std::vector<base::Owned<ParticleEmitter>> m_emitters;
    bool m_stepping = false;
    bool m_interaction = false;
    NeighbourGrid m_grid;
    FluidSettings m_fluid;
    std::vector<Particle*> m_taking;  // particles of the pass, reused from step to step
    std::vector<Pair> m_pairs;
    std::vector<Sums> m_sums;
    double m_offsetX = 0, m_offsetY = 0;
};

}  // namespace core
