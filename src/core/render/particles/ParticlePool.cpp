#include "core/render/particles/ParticlePool.h"

#include <algorithm>

namespace core {

Particle& ParticlePool::acquire() {
    // Doubling keeps the number of growths small for an effect that keeps growing.
    if (m_free.empty()) reserve(m_all.size() + std::max(MIN_BLOCK, m_all.size()));
    Particle* particle = m_free.back();
    m_free.pop_back();
    return *particle;
}

void ParticlePool::reserve(std::size_t p_count) {
    if (p_count <= m_all.size()) return;
    const std::size_t count = p_count - m_all.size();
    const std::size_t first = m_all.size();
    makeBlock(count, m_all);
    // Free list capacity covers every particle, so release never allocates.
    m_free.reserve(m_all.size());
    for (std::size_t i = m_all.size(); i > first; --i) m_free.push_back(m_all[i - 1]);
}

}  // namespace core
