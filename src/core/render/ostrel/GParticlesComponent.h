// A host of modular particle emitters on one node: the shared host of the
// effects layer, where plasma and fireworks put their emitters, and the own
// hosts of the debris and stream effects. Its owner steps it once per tick.
// It draws every emitter and never takes the pointer. The node keeps it: it
// goes with the node, and destroying it takes its drawing off the node.
#pragma once

#include <cstddef>
#include <utility>

#include "base/Object.h"
#include "core/render/iDisplayObject.h"
#include "core/render/particles/ModularParticleSystem.h"

namespace ostrel {
class Node;
}

namespace core {

class ParticleSystemComponent;

class GParticlesComponent : public base::Object {
public:
    // Cells of the neighbour grid, units.
    static constexpr double GRID_CELL = 20;

    // A new host drawn on the container's node, with neighbour interaction on;
    // nullptr where the container has no node (nothing is drawn).
    static GParticlesComponent* attachTo(iDisplayObject& p_container);
    static GParticlesComponent* attachTo(ostrel::Node& p_node);

    // The host of the drawing that keeps it, shown through p_container (none
    // where the drawing has no node); made by that drawing as it is attached.
    GParticlesComponent(ParticleSystemComponent& p_drawing, base::Owned<iDisplayObject> p_container)
        : m_drawing(&p_drawing), m_particleContainer(std::move(p_container)) {}

    ModularParticleSystem& system();
    const ModularParticleSystem& system() const;
    void update(double p_milliseconds);
    void addEmitter(base::Owned<core::ParticleEmitter> p_emitter);
    // Gives the emitter back; nothing once the host is destroyed.
    base::Owned<core::ParticleEmitter> removeEmitter(core::ParticleEmitter& p_emitter);
    // nullptr when the index is past the last emitter.
    core::ParticleEmitter* getEmitter(std::size_t p_index) const;
    void setPosition(double p_x, double p_y) { system().setOffset(p_x, p_y); }
    void enableSph(bool p_enabled) { system().setNeighbourInteraction(p_enabled); }
    // Lays the neighbour grid over (0, 0) to (p_width, p_height); the scale is
    // part of the call but plays no part in the grid.
    void setScale(double p_scale, double p_width, double p_height);
    // The display object over the host's node.
    iDisplayObject* container() const { return m_particleContainer.get(); }

protected:
    void _destroy() override;

private:
    // The drawing on the node; it keeps this host and lives as long.
    ParticleSystemComponent* m_drawing;
    base::Owned<iDisplayObject> m_particleContainer;
};

}  // namespace core
