/*
 * Owns tweens and steps them. A new one waits in m_pending until the current walk is over, then
 * moves to m_active; its completion signal puts it in m_finished, from where onUpdate destroys it.
 * Entries are erased only outside a walk, so the indexes hold while handlers add or stop tweens.
 */
#include "core/tweens/Actuators.h"

#include <algorithm>

namespace core {

base::Ref<Actuator> Actuators::adopt(base::Owned<Actuator> p_actuator) {
    base::Ref<Actuator> actuator = p_actuator.ref();
    // The signal fires on stop as well as on a natural end, so a tween stopped through its handle
    // is also cleaned up at the next step.
    p_actuator->signalCompleted.add(this, &Actuators::onActuatorCompleted);
    m_pending.push_back(std::move(p_actuator));
    return actuator;
}

void Actuators::onActuatorCompleted(Actuator* p_actuator) { m_finished.emplace_back(p_actuator); }

std::size_t Actuators::numActive() const {
    return static_cast<std::size_t>(
        std::count_if(m_active.begin(), m_active.end(), [](const auto& a) { return a && !a->isDestroyed(); }));
}

void Actuators::stopEvery(bool p_complete) {
    // Index walks: a handler may add to the lists meanwhile.
    for (auto* list : {&m_active, &m_pending}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            Actuator* actuator = (*list)[i].get();
            if (actuator == nullptr || actuator->isDestroyed()) continue;
            actuator->stop(p_complete, false);
            actuator->destroy();
        }
    }
    // Clearing here would free the tween whose update is still on the call stack.
    if (m_walking > 0) return;  // the running step drops them when it is done
    m_active.clear();
    m_pending.clear();
    m_finished.clear();
}

void Actuators::stopAll() {
    if (m_destroyed || isDestroyed()) return;
    stopEvery(false);
}

void Actuators::onUpdate(int p_milliseconds) {
    if (m_destroyed || isDestroyed()) return;
    // Most elements have no tween running; every element is updated each tick.
    if (m_active.empty() && m_pending.empty() && m_finished.empty()) return;
    const base::Ref<Actuators> self(this);
    ++m_walking;
    for (std::size_t i = 0; i < m_active.size(); ++i) {
        Actuator* actuator = m_active[i].get();
        if (actuator == nullptr || actuator->isDestroyed()) continue;
        actuator->update(p_milliseconds);
        // A handler may have destroyed this set; the lists are then already cleared and the step
        // must end.
        if (self.isDestroyed()) {
            --m_walking;
            return;
        }
    }
    --m_walking;

    // Finished tweens leave the list they are in (pending ones never join).
    std::vector<base::Ref<Actuator>> finished;
    finished.swap(m_finished);
    for (const base::Ref<Actuator>& done : finished) {
        // The handle is empty if the tween has been freed since it finished.
        if (Actuator* actuator = done.get()) actuator->destroy();
    }
    const auto gone = [](const base::Owned<Actuator>& a) { return !a || a->isDestroyed(); };
    std::erase_if(m_active, gone);
    std::erase_if(m_pending, gone);

    for (auto& actuator : m_pending) m_active.push_back(std::move(actuator));
    m_pending.clear();
}

void Actuators::_destroy() {
    stopEvery(true);
    // Cleared here in any case, because stopEvery leaves the lists filled when a step is running.
    m_active.clear();
    m_pending.clear();
    m_finished.clear();
    AbstractClass::_destroy();
}

}  // namespace core
