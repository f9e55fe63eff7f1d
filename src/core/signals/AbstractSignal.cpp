/*
 * Keeps the slots in the order they were added and calls them by index, so a listener may add,
 * remove or destroy while a dispatch runs. While m_walking is above zero, a removal only destroys
 * the slot in place, and compact erases it when the outermost walk ends. A changed m_generation
 * tells a running walk to stop.
 */
#include "core/signals/AbstractSignal.h"

#include <algorithm>

namespace core {

void AbstractSignal::appendSlot(base::ListenerKey p_key, std::shared_ptr<base::Life> p_receiver,
                                std::function<void()> p_listener, bool p_once) {
    m_slots.push_back(
        base::makeOwned<SignalSlot>(std::move(p_key), std::move(p_receiver), std::move(p_listener), this, p_once));
}

std::size_t AbstractSignal::numListeners() const {
    return static_cast<std::size_t>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const auto& s) { return s && !s->isDestroyed(); }));
}

// Destroyed slots are passed over, so repeated removals during a walk reach later duplicates: with
// A, B, A the first call takes index 0 and the second index 2.
void AbstractSignal::removeKey(const base::ListenerKey& p_key) {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i] && !m_slots[i]->isDestroyed() && m_slots[i]->listener() == p_key) {
            dropSlot(i);
            return;
        }
    }
}

void AbstractSignal::dropSlot(std::size_t p_index) {
    // Erasing during a walk would shift the later slots: with index 1 running, erasing index 0
    // moves slot 2 to index 1, and the walk would skip it.
    if (m_walking > 0) {
        m_slots[p_index]->destroy();
    } else {
        m_slots.erase(m_slots.begin() + static_cast<std::ptrdiff_t>(p_index));
    }
}

void AbstractSignal::compact() {
    // After a nested dispatch the count is still above zero, so the outer walk keeps its indexes.
    if (m_walking > 0) return;
    std::erase_if(m_slots, [](const auto& s) { return !s || s->isDestroyed(); });
}

void AbstractSignal::removeAll() {
    ++m_generation;
    if (m_walking > 0) {
        for (auto& slot : m_slots) {
            if (slot) slot->destroy();
        }
    } else {
        m_slots.clear();
    }
}

void AbstractSignal::_dispatch() {
    if (m_slots.empty() || isDestroyed()) return;
    const std::uint64_t generation = m_generation;
    const base::Ref<AbstractSignal> self(this);
    std::vector<base::Ref<SignalSlot>> onceSlots;

    struct WalkGuard {
        AbstractSignal& signal;
        explicit WalkGuard(AbstractSignal& p_signal) : signal(p_signal) { ++signal.m_walking; }
        ~WalkGuard() {
            --signal.m_walking;
            signal.compact();
        }
    } guard(*this);

    // The walk runs to the current end: slots appended meanwhile are called too.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        SignalSlot* slot = m_slots[i].get();
        if (slot == nullptr || slot->isDestroyed()) continue;
        if (slot->once()) onceSlots.emplace_back(slot);
        slot->execute();
        // Slots added after a removeAll in the same listener wait for the next dispatch.
        if (self.isDestroyed() || m_generation != generation) return;
    }
    // Once-slots leave only after the walk; one a listener already removed is skipped.
    for (const auto& once : onceSlots) {
        SignalSlot* slot = once.live();
        if (slot == nullptr) continue;
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].get() == slot) {
                m_slots[i]->destroy();
                break;
            }
        }
    }
}

void AbstractSignal::_destroy() {
    ++m_generation;
    if (m_walking > 0) {
        for (auto& slot : m_slots) {
            if (slot) slot->destroy();
        }
    }
    // Moved out first, so the walk that may be running sees an empty list.
    std::vector<base::Owned<SignalSlot>> slots;
    slots.swap(m_slots);
    slots.clear();
    AbstractClass::_destroy();
}

}  // namespace core
