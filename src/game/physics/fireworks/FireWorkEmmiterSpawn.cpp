/*
 * Ties a trail emitter to each particle through a map keyed by the particle's address. spawn()
 * creates or restarts the trail, and update() moves it along with the particle. A dying particle
 * stops its trail's emission, after which removeIdleTrails() can drop the trail once its sparks
 * are gone. The layer and the trails are held through references that may go dead, so each use
 * asks live() first.
 */
#include "game/physics/fireworks/FireWorkEmmiterSpawn.h"

#include <iterator>

#include "core/render/ostrel/TextureManager.h"
#include "game/physics/fireworks/FireWorkParticle.h"
#include "game/physics/fireworks/FireWorkTrailModule.h"

namespace game {

FireWorkEmmiterSpawn::FireWorkEmmiterSpawn(base::Ref<core::GParticlesComponent> p_layer,
                                           std::shared_ptr<core::ParticlePool> p_sparks, double p_r, double p_g,
                                           double p_b)
    : m_layer(std::move(p_layer)),
      m_sparks(std::move(p_sparks)),
      m_trailModule(std::make_shared<FireWorkTrailModule>(p_r, p_g, p_b)) {}

// A module dropped with its emitter leaves no trail behind in the layer.
FireWorkEmmiterSpawn::~FireWorkEmmiterSpawn() { removeTrails(); }

void FireWorkEmmiterSpawn::spawn(core::ParticleEmitter&, core::Particle& p_particle) {
    core::GParticlesComponent* layer = m_layer.live();
    if (layer == nullptr) return;
    // Creates an empty entry for a new particle. The reference stays valid below because a
    // std::map does not move its elements.
    base::Ref<core::ParticleEmitter>& known = m_emmiters[&p_particle];
    core::ParticleEmitter* trail = known.live();
    if (trail == nullptr) {
        auto made = base::makeOwned<core::ParticleEmitter>(m_sparks);
        made->setTexture(core::TextureManager::getTexture(TRAIL_TEXTURE));
        made->setRate(TRAIL_RATE);
        made->setDuration(TRAIL_DURATION_S);
        made->setLooping(true);
        made->addModule(m_trailModule);
        trail = made.get();
        // The reference and the raw pointer must be taken before the next line, which moves the
        // owning handle into the layer and leaves it empty here.
        known = made.ref();
        layer->addEmitter(std::move(made));
    } else {
        trail->setEmitting(true);
    }
    // Needed for both branches: a restarted trail still stands where its particle's last flight
    // ended, and would emit its sparks there.
    trail->setPosition(p_particle.x, p_particle.y);
    // Gives the particle its own reference to the trail, through which FireWorkParticle::die()
    // stops the emission.
    if (auto* firework = dynamic_cast<FireWorkParticle*>(&p_particle)) firework->trail = known;
}

void FireWorkEmmiterSpawn::update(core::ParticleEmitter&, core::Particle& p_particle, double) {
    auto it = m_emmiters.find(&p_particle);
    if (it == m_emmiters.end()) return;
    if (core::ParticleEmitter* trail = it->second.live()) trail->setPosition(p_particle.x, p_particle.y);
}

void FireWorkEmmiterSpawn::removeIdleTrails() {
    core::GParticlesComponent* layer = m_layer.live();
    for (auto it = m_emmiters.begin(); it != m_emmiters.end();) {
        core::ParticleEmitter* trail = it->second.live();
        // A trail that has stopped emitting is kept while sparks remain, since removing it earlier
        // would cut off their fade. An entry whose trail is already gone counts as idle too.
        const bool idle = trail == nullptr || (!trail->emitting() && trail->particles().empty());
        if (!idle) {
            ++it;
            continue;
        }
        if (trail != nullptr && layer != nullptr) layer->removeEmitter(*trail);
        // erase() returns the next entry; incrementing the erased iterator would be undefined.
        it = m_emmiters.erase(it);
    }
}

void FireWorkEmmiterSpawn::removeTrails() {
    core::GParticlesComponent* layer = m_layer.live();
    for (auto& [particle, ref] : m_emmiters) {
        if (core::ParticleEmitter* trail = ref.live(); trail != nullptr && layer != nullptr) {
            layer->removeEmitter(*trail);
        }
    }
    m_emmiters.clear();
}

}  // namespace game
