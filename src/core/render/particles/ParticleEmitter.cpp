/*
 * Drives one emitter's particles through their life: they are taken from a pool, shaped by the
 * modules, updated on each step and handed back once dead. A step makes the particles the rate
 * owes, updates the live ones, drops retired modules and dead particles, and advances the clock
 * last. Module hooks may remove modules or destroy the emitter midway, so the loops go by index
 * and check isDestroyed() again.
 */
#include "core/render/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace core {

ParticleEmitter::ParticleEmitter(std::shared_ptr<ParticlePool> p_pool) : m_pool(std::move(p_pool)) {
    if (!m_pool) m_pool = std::make_shared<ParticlePoolOf<Particle>>();
}

void ParticleEmitter::addModule(std::shared_ptr<iParticleModule> p_module) {
    if (p_module) m_modules.push_back(std::move(p_module));
}

void ParticleEmitter::removeModule(const iParticleModule& p_module) {
    auto it = std::find_if(m_modules.begin(), m_modules.end(), [&](const auto& m) { return m.get() == &p_module; });
    if (it == m_modules.end()) return;
    // Erasing here would shift the indices of the running loops, so the moved-out pointer stays as
    // a null slot until the step ends.
    if (m_stepping) {
        // The module may be the one running now: keep it alive, leave a hole.
        m_retired.push_back(std::move(*it));
        return;
    }
    m_modules.erase(it);
}

std::size_t ParticleEmitter::numModules() const {
    return static_cast<std::size_t>(
        std::count_if(m_modules.begin(), m_modules.end(), [](const auto& m) { return m != nullptr; }));
}

void ParticleEmitter::spawnOne() {
    Particle& particle = m_pool->acquire();
    particle.reset(m_x, m_y, m_blend);
    m_particles.push_back(&particle);
    m_last = &particle;
    for (std::size_t i = 0; i < m_modules.size() && !isDestroyed(); ++i) {
        iParticleModule* module = m_modules[i].get();
        if (module != nullptr && module->spawns()) module->spawn(*this, particle);
    }
}

// With a count of 0 or less nothing is made and the earlier last particle, if there is one, is
// returned.
Particle* ParticleEmitter::burst(int p_count) {
    if (isDestroyed()) return nullptr;
    for (int i = 0; i < p_count && !isDestroyed(); ++i) spawnOne();
    return isDestroyed() ? nullptr : m_last;
}

void ParticleEmitter::clear() {
    for (Particle* particle : m_particles) m_pool->release(*particle);
    m_particles.clear();
    m_last = nullptr;
}

void ParticleEmitter::step(double p_milliseconds) {
    if (isDestroyed()) return;
    const double seconds = p_milliseconds / 1000;
    m_stepping = true;

    if (m_emitting && m_rate > 0) {
        // The fraction carries over: 50 a second over a 50 ms step owes 2.5, so two are made now
        // and 0.5 waits.
        m_owed += m_rate * seconds;
        while (m_owed >= 1 && !isDestroyed()) {
            m_owed -= 1;
            spawnOne();
        }
    }

    // Particles made by a module during this step wait for the next one.
    const std::size_t count = m_particles.size();
    for (std::size_t p = 0; p < count && !isDestroyed(); ++p) {
        Particle& particle = *m_particles[p];
        for (std::size_t m = 0; m < m_modules.size() && !particle.dead; ++m) {
            iParticleModule* module = m_modules[m].get();
            if (module == nullptr || !module->updates()) continue;
            module->update(*this, particle, p_milliseconds);
            if (isDestroyed()) break;
        }
    }
    if (isDestroyed()) return;
    m_stepping = false;
    m_retired.clear();
    std::erase(m_modules, nullptr);
    releaseDead();

    m_time += seconds;
    if (m_duration <= 0 || m_time < m_duration) return;
    if (m_loop) {
        // Keeps the overshoot: with a duration of 2, a time of 2.15 goes on from 0.15.
        m_time = std::fmod(m_time, m_duration);
        return;
    }
    if (m_finished) return;
    m_finished = true;
    m_emitting = false;
    // Dispatched last, since a listener may destroy the emitter and no member is touched
    // afterwards.
    signalOnComplete.dispatch(this);
}

void ParticleEmitter::releaseDead() {
    const bool lastGone = m_last != nullptr && m_last->dead;
    // The survivors keep their order, so back() is then the youngest one left.
    auto alive = std::remove_if(m_particles.begin(), m_particles.end(), [this](Particle* particle) {
        if (!particle->dead) return false;
        m_pool->release(*particle);
        return true;
    });
    m_particles.erase(alive, m_particles.end());
    if (lastGone) m_last = m_particles.empty() ? nullptr : m_particles.back();
}

void ParticleEmitter::_destroy() {
    clear();
    // Destroyed from inside a module's hook: that module is still running.
    if (m_stepping) {
        for (auto& module : m_modules) m_retired.push_back(std::move(module));
    }
    m_modules.clear();
    signalOnComplete.removeAll();
    m_texture.reset();
}

}  // namespace core
