/*
 * Saves the target's values on request and writes them back when the tween stops.
 */
#include "core/tweens/QMActuator.h"

namespace core {

QMActuator& QMActuator::resetAfterStop() {
    m_remembered.clear();
    for (const base::TweenValue& value : values()) m_remembered.emplace_back(value, read(value));
    m_restore = true;
    return *this;
}

void QMActuator::_stopped() {
    if (!m_restore) return;
    // Cleared before the writes, so one request restores once.
    m_restore = false;
    const auto remembered = std::move(m_remembered);
    m_remembered.clear();
    for (const auto& [value, v] : remembered) write(value, v);
}

}  // namespace core
