/*
 * Keeps items in two maps: m_pending takes writes and removals at once, and commit moves them into
 * m_items. Reads look at m_pending first, so a write is visible before it is lasting.
 */
#include "support/MemorySecureStore.h"

#include <utility>

namespace support {

std::optional<std::string> MemorySecureStore::getItem(const std::string& p_key) const {
    if (!m_supported) return std::nullopt;
    // A pending removal is an empty optional, so returning it hides the committed value.
    if (const auto pending = m_pending.find(p_key); pending != m_pending.end()) return pending->second;
    const auto found = m_items.find(p_key);
    if (found == m_items.end()) return std::nullopt;
    return found->second;
}

bool MemorySecureStore::setItem(const std::string& p_key, const std::string& p_bytes) {
    if (!m_supported || p_key.empty()) return false;
    m_pending[p_key] = p_bytes;
    return m_writesKept;
}

void MemorySecureStore::removeItem(const std::string& p_key) {
    // Erasing the pending entry instead would let the committed value show again.
    if (m_supported) m_pending[p_key] = std::nullopt;
}

runtime::SaveTrouble MemorySecureStore::saveTrouble() const {
    if (m_trouble) return *m_trouble;
    return m_writesKept ? runtime::SaveTrouble::None : runtime::SaveTrouble::HeldElsewhere;
}

// The exchange empties m_damage, so a report is handed out once.
std::optional<std::string> MemorySecureStore::damageReport() const { return std::exchange(m_damage, std::nullopt); }

void MemorySecureStore::commit() {
    // Held by another copy: the changes stay readable but never last.
    if (!m_writesKept) return;
    for (auto& [key, value] : m_pending) {
        if (value) {
            m_items[key] = std::move(*value);
        } else {
            m_items.erase(key);
        }
    }
    m_pending.clear();
}

}  // namespace support
