// Gives every particle of a firework emitter a trail emitter of its own in the
// same particle layer, keeps it on the particle while it flies, and takes the
// trails out of the layer again once their last spark has faded.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "base/Object.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "core/render/particles/ParticleEmitter.h"
#include "core/render/particles/ParticlePool.h"
#include "core/render/particles/iParticleModule.h"

namespace game {

class FireWorkTrailModule;

class FireWorkEmmiterSpawn : public core::iParticleModule {
public:
    static constexpr double TRAIL_RATE = 25;         // sparks per second
    static constexpr double TRAIL_DURATION_S = 0.1;  // looping span
    static constexpr const char* TRAIL_TEXTURE = "particle";

    // Trails go into p_layer and draw their sparks from p_sparks.
    FireWorkEmmiterSpawn(base::Ref<core::GParticlesComponent> p_layer, std::shared_ptr<core::ParticlePool> p_sparks,
                         double p_r, double p_g, double p_b);
    ~FireWorkEmmiterSpawn() override;

    void spawn(core::ParticleEmitter& p_emitter, core::Particle& p_particle) override;
    void update(core::ParticleEmitter& p_emitter, core::Particle& p_particle, double p_milliseconds) override;

    // Takes out of the layer every trail that no longer emits and has no spark left.
    void removeIdleTrails();
    // Takes every trail out of the layer, sparks and all.
    void removeTrails();

private:
    base::Ref<core::GParticlesComponent> m_layer;
    std::shared_ptr<core::ParticlePool> m_sparks;
    std::shared_ptr<FireWorkTrailModule> m_trailModule;
    // Keyed by the pooled particle object: a particle object that comes back
    // from the pool to this emitter takes up its old trail again.
    std::map<const core::Particle*, base::Ref<core::ParticleEmitter>> m_emmiters;
};

}  // namespace game
