#include "core/render/particles/ModularParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace core {

ParticleEmitter* ModularParticleSystem::addEmitter(base::Owned<ParticleEmitter> p_emitter) {
    if (!p_emitter) return nullptr;
    ParticleEmitter* emitter = p_emitter.get();
    m_emitters.push_back(std::move(p_emitter));
    return emitter;
}

base::Owned<ParticleEmitter> ModularParticleSystem::removeEmitter(ParticleEmitter& p_emitter) {
    auto it = std::find_if(m_emitters.begin(), m_emitters.end(), [&](const auto& e) { return e.get() == &p_emitter; });
    if (it == m_emitters.end()) return nullptr;
    base::Owned<ParticleEmitter> emitter = std::move(*it);
    // A running step walks the list by place: leave a hole until it ends.
    if (!m_stepping) m_emitters.erase(it);
    return emitter;
}

std::size_t ModularParticleSystem::numEmitters() const {
    return static_cast<std::size_t>(
        std::count_if(m_emitters.begin(), m_emitters.end(), [](const auto& e) { return bool(e); }));
}

ParticleEmitter* ModularParticleSystem::emitter(std::size_t p_index) const {
    for (const auto& e : m_emitters) {
        if (!e) continue;
        if (p_index == 0) return e.get();
        --p_index;
    }
    return nullptr;
}

void ModularParticleSystem::dispose() {
    // Moved out first: an emitter's destruction may reach back into the system.
    std::vector<base::Owned<ParticleEmitter>> emitters = std::move(m_emitters);
    m_emitters.clear();
    emitters.clear();
}

void ModularParticleSystem::step(double p_milliseconds) {
    if (m_stepping) return;  // a hook asking for a step inside a step
    neighbourPass();
    m_stepping = true;
    // Emitters added during the step start with the next one.
    const std::size_t count = m_emitters.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_emitters[i]) m_emitters[i]->step(p_milliseconds);
    }
    m_stepping = false;
    std::erase_if(m_emitters, [](const auto& e) { return !e || e->isDestroyed(); });
}

void ModularParticleSystem::neighbourPass() {
    if (!m_interaction || !m_grid.laid()) return;
    m_taking.clear();
    for (const auto& emitter : m_emitters) {
        if (!emitter || emitter->isDestroyed() || !emitter->neighbourInteraction()) continue;
        for (Particle* particle : emitter->particles()) {
            if (!particle->dead) m_taking.push_back(particle);
        }
    }
    m_grid.fill(m_taking);

    // The sums run over flat arrays by place in the pass, not through the
    // particles' scattered memory; they are written back at the end.
    const std::size_t count = m_taking.size();
    m_sums.assign(count, Sums{});
    const double range = m_fluid.range;
    const double perRange = range > 0 ? 1 / range : 0;
    m_pairs.clear();
    m_grid.forEachPair(range, [&](std::uint32_t i, std::uint32_t j, double dx, double dy, double d2) {
        const double r = std::sqrt(d2);
        const double q = 1 - r * perRange;
        const double q2 = q * q, q3 = q2 * q;
        m_sums[i].density += q2;
        m_sums[j].density += q2;
        m_sums[i].nearDensity += q3;
        m_sums[j].nearDensity += q3;
        // Two particles on one spot have no direction between them: they add to
        // each other's density but push nowhere, rather than making the force NaN.
        if (r > 0) {
            const double perR = 1 / r;
            m_pairs.push_back({i, j, q, dx * perR, dy * perR});
        }
    });

    for (const Pair& pair : m_pairs) {
        const Particle& a = *m_taking[pair.i];
        const Particle& b = *m_taking[pair.j];
        Sums& sa = m_sums[pair.i];
        Sums& sb = m_sums[pair.j];
        const bool alike = a.type == b.type && a.fixed == b.fixed;
        const double rest = alike ? m_fluid.rest : m_fluid.restUnlike;
        const double push = pair.q * (m_fluid.pressure * (sa.density + sb.density - rest) +
                                      m_fluid.nearPressure * pair.q * (sa.nearDensity + sb.nearDensity));
        const double closing = (a.velocityX - b.velocityX) * pair.nx + (a.velocityY - b.velocityY) * pair.ny;
        const double force = push + m_fluid.viscosity * pair.q * closing;
        sa.fluidX -= force * pair.nx;
        sa.fluidY -= force * pair.ny;
        sb.fluidX += force * pair.nx;
        sb.fluidY += force * pair.ny;
    }

    for (std::size_t i = 0; i < count; ++i) {
        Particle& particle = *m_taking[i];
        particle.density = m_sums[i].density;
        particle.nearDensity = m_sums[i].nearDensity;
        particle.fluidX = m_sums[i].fluidX;
        particle.fluidY = m_sums[i].fluidY;
    }
}

}  // namespace core
