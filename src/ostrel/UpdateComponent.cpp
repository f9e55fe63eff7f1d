/*
 * Relays the engine's frame signal to signalOnUpdate while the component and its node are active,
 * from attaching until destruction.
 */
#include "ostrel/UpdateComponent.h"

#include "ostrel/Engine.h"

namespace ostrel {

void UpdateComponent::onAttach() {
    m_engine = Engine::current();
    if (m_engine != nullptr) m_engine->signalOnFrame.add(this, &UpdateComponent::onFrame);
}

void UpdateComponent::onFrame(double p_milliseconds) {
    if (!active() || node() == nullptr || !node()->active()) return;
    signalOnUpdate.dispatch(p_milliseconds);
}

void UpdateComponent::_destroy() {
    // An engine that is no longer the current one is not touched.
    if (m_engine != nullptr && Engine::current() == m_engine)
        m_engine->signalOnFrame.remove(this, &UpdateComponent::onFrame);
    m_engine = nullptr;
    signalOnUpdate.removeAll();
    Component::_destroy();
}

}  // namespace ostrel
