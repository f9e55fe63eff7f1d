// A store of particles of one kind, shared by any number of emitters. Particles
// are made in blocks (ahead of time or when the store runs empty) and come back
// when their emitter lets them go, so a running effect allocates nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/render/particles/Particle.h"

namespace core {

class ParticlePool {
public:
    virtual ~ParticlePool() = default;

    // A free particle, made anew (with a block of others) when none is left. Its
    // state is whatever its last use left: the emitter resets what it owns.
    Particle& acquire();
    void release(Particle& p_particle) { m_free.push_back(&p_particle); }
    // Makes particles until at least p_count exist.
    void reserve(std::size_t p_count);

    std::size_t made() const { return m_all.size(); }
    std::size_t available() const { return m_free.size(); }

protected:
    // Makes p_count particles of the pool's kind, keeps their memory and appends them.
    virtual void makeBlock(std::size_t p_count, std::vector<Particle*>& p_out) = 0;

private:
    static constexpr std::size_t MIN_BLOCK = 64;
    std::vector<Particle*> m_all;
    std::vector<Particle*> m_free;
};

// The pool of a particle kind: ParticlePoolOf<ActorParticle>.
template <class T>
class ParticlePoolOf : public ParticlePool {
public:
    explicit ParticlePoolOf(std::size_t p_ahead = 0) { reserve(p_ahead); }

protected:
    void makeBlock(std::size_t p_count, std::vector<Particle*>& p_out) override {
        auto block = std::make_unique<T[]>(p_count);
        for (std::size_t i = 0; i < p_count; ++i) p_out.push_back(&block[i]);
        m_blocks.push_back(std::move(block));
    }

private:
    std::vector<std::unique_ptr<T[]>> m_blocks;
};

}  // namespace core
