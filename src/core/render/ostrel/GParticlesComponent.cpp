/*
 * Ties a particle host to the engine component that draws it. attachTo adds the component to a
 * node, the component makes and owns the host as it is attached, and the host reaches its particle
 * system back through the component. Either side may be destroyed first: each takes the other down
 * with it.
 */
#include "core/render/ostrel/GParticlesComponent.h"

#include "core/render/ostrel/NodeHandle.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "core/render/ostrel/ParticleSystemComponent.h"
#include "ostrel/Node.h"

namespace core {

// The engine component that draws a host's emitters and keeps the host.
class ParticleHostDrawing : public ParticleSystemComponent {
public:
    GParticlesComponent* host() const { return m_host.get(); }

protected:
    // The host is made here and not in a constructor because its container needs the node, which
    // may be absent; the host then has no container.
    void onAttach() override {
        base::Owned<iDisplayObject> container;
        if (node() != nullptr) container = base::makeOwned<NodeOstrel>(*node());
        m_host = base::makeOwned<GParticlesComponent>(*this, std::move(container));
        system().setNeighbourInteraction(true);
    }
    // The host goes before the base teardown, while the particle system it refers to is still
    // there.
    void _destroy() override {
        m_host = nullptr;
        ParticleSystemComponent::_destroy();
    }

private:
    base::Owned<GParticlesComponent> m_host;
};

GParticlesComponent* GParticlesComponent::attachTo(iDisplayObject& p_container) {
    ostrel::Node* node = nodeOf(p_container);
    return node != nullptr ? attachTo(*node) : nullptr;
}

GParticlesComponent* GParticlesComponent::attachTo(ostrel::Node& p_node) {
    // Relies on addComponent running onAttach before it returns; host() would be null otherwise.
    return p_node.addComponent<ParticleHostDrawing>()->host();
}

ModularParticleSystem& GParticlesComponent::system() { return m_drawing->system(); }

const ModularParticleSystem& GParticlesComponent::system() const { return m_drawing->system(); }

void GParticlesComponent::update(double p_milliseconds) { m_drawing->update(p_milliseconds); }

void GParticlesComponent::addEmitter(base::Owned<core::ParticleEmitter> p_emitter) {
    // Tested before system() is called, since that goes through the drawing, which is torn down
    // with the host.
    if (isDestroyed() || !p_emitter) return;
    system().addEmitter(std::move(p_emitter));
}

base::Owned<core::ParticleEmitter> GParticlesComponent::removeEmitter(core::ParticleEmitter& p_emitter) {
    if (isDestroyed()) return nullptr;
    return system().removeEmitter(p_emitter);
}

core::ParticleEmitter* GParticlesComponent::getEmitter(std::size_t p_index) const {
    // With 3 emitters, index 2 is the last and 3 gives nullptr.
    return p_index < system().numEmitters() ? system().emitter(p_index) : nullptr;
}

void GParticlesComponent::setScale(double, double p_width, double p_height) {
    system().layGrid(0, 0, p_width, p_height, GRID_CELL);
}

void GParticlesComponent::_destroy() {
    m_particleContainer = nullptr;
    // The drawing goes too (it lets the host go, which is a no-op by now).
    if (m_drawing != nullptr) m_drawing->destroy();
    base::Object::_destroy();
}

}  // namespace core
