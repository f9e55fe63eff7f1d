/*
 * Holds one listener and calls it only while both the slot and its receiver are alive.
 */
#include "core/signals/SignalSlot.h"

namespace core {

SignalSlot::SignalSlot(base::ListenerKey p_key, std::shared_ptr<base::Life> p_receiver,
                       std::function<void()> p_listener, AbstractSignal* p_signal, bool p_once)
    : m_signal(p_signal),
      m_key(std::move(p_key)),
      m_receiver(std::move(p_receiver)),
      m_listener(std::move(p_listener)),
      m_once(p_once) {}

void SignalSlot::execute() {
    if (isDestroyed() || !m_listener) return;
    // A slot without a receiver life skips this check and is called.
    if (m_receiver && (m_receiver->destroyed || m_receiver->freed)) return;
    // A copy, so a listener that drops its own slot still returns safely.
    const std::function<void()> listener = m_listener;
    listener();
}

void SignalSlot::_destroy() {
    // Also releases whatever the listener captured; from here on execute does nothing.
    m_listener = nullptr;
    m_receiver.reset();
    m_signal = nullptr;
    AbstractClass::_destroy();
}

}  // namespace core
