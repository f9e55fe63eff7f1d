/*
 * Routes progress texts and flags to Session and Metadata or, on a copy, to one map in memory. A
 * read on a copy tries the map first and falls through to the real store for a key not yet written
 * there, while a write returns before reaching it.
 */
#include "game/progress/ProgressStore.h"

#include "core/Metadata.h"
#include "core/Session.h"

namespace game {

namespace {
// Flags share the map with the keyed texts: flag 3 is held as META_3, so no text key may take that
// form.
std::string flagKey(int p_number) { return "META_" + std::to_string(p_number); }
}  // namespace

std::string ProgressStore::get(const std::string& p_key) const {
    if (m_copy) {
        if (const auto it = m_memory.find(p_key); it != m_memory.end()) return it->second;
    }
    return core::Session::getS(p_key);
}

void ProgressStore::set(const std::string& p_key, const std::string& p_text) {
    if (m_copy) {
        m_memory[p_key] = p_text;
        return;
    }
    core::Session::setS(p_key, p_text);
}

std::string ProgressStore::getFlag(int p_number) const {
    if (m_copy) {
        if (const auto it = m_memory.find(flagKey(p_number)); it != m_memory.end()) return it->second;
    }
    return core::Metadata::getItem(p_number);
}

void ProgressStore::setFlag(int p_number, const std::string& p_text) {
    if (m_copy) {
        m_memory[flagKey(p_number)] = p_text;
        return;
    }
    core::Metadata::setItem(p_number, p_text);
}

}  // namespace game
