// A host of modular particle emitters on one node: the shared host of the
// effects layer, where plasma and fireworks put their emitters, and the own
// hosts of the debris and stream effects. Its owner steps it once per tick.
// It draws every emitter and never takes the pointer.
#pragma once

#include <cstddef>

#include "base/Object.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "ostrel/particles/ParticleSystemComponent.h"

namespace core {

class GParticlesComponent : public ostrel::ParticleSystemComponent {
public:
    // Cells of the neighbour grid, units.
    static constexpr double GRID_CELL = 20;

    void addEmitter(base::Owned<ostrel::ParticleEmitter> p_emitter);
    // Gives the emitter back; nothing once the host is destroyed.
    base::Owned<ostrel::ParticleEmitter> removeEmitter(ostrel::ParticleEmitter& p_emitter);
    // nullptr when the index is past the last emitter.
    ostrel::ParticleEmitter* getEmitter(std::size_t p_index) const;
    void setPosition(double p_x, double p_y) { system().setOffset(p_x, p_y); }
    void enableSph(bool p_enabled) { system().setNeighbourInteraction(p_enabled); }
    // Lays the neighbour grid over (0, 0) to (p_width, p_height); the scale is
    // part of the call but plays no part in the grid.
    void setScale(double p_scale, double p_width, double p_height);
    // The display object over the host's node.
    NodeOstrel* container() const { return m_particleContainer.get(); }

protected:
    void onAttach() override;
    void _destroy() override;

private:
    base::Owned<NodeOstrel> m_particleContainer;
};

}  // namespace core
