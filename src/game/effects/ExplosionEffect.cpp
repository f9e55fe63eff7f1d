/*
 * Each spray consists of three emitters, one per star texture, which the shared layer owns while
 * this class keeps only references. Updates sort those references by elapsed time and take
 * finished emitters out of the layer; destruction does the same for all that remain. The layer can
 * vanish first, so every use resolves its reference again.
 */
#include "game/effects/ExplosionEffect.h"

#include <utility>

#include "core/render/ostrel/TextureManager.h"
#include "game/physics/explosion/ExplosionModule.h"
#include "game/physics/fireworks/FireWorkParticle.h"

namespace game {

namespace {

// Takes the emitters out of the layer, with any particle still on them.
void removeFrom(core::GParticlesComponent* p_layer, std::vector<base::Ref<core::ParticleEmitter>>& p_emitters) {
    // References whose emitter is already gone are passed over, and with no layer nothing is
    // removed.
    for (auto& ref : p_emitters) {
        if (core::ParticleEmitter* emitter = ref.live(); emitter != nullptr && p_layer != nullptr) {
            p_layer->removeEmitter(*emitter);
        }
    }
}

}  // namespace

ExplosionEffect::ExplosionEffect(const EffectServices& p_services)
    : m_layer(p_services.particles), m_pool(std::make_shared<core::ParticlePoolOf<FireWorkParticle>>(POOL_AHEAD)) {}

void ExplosionEffect::burst(int p_x, int p_y) {
    core::GParticlesComponent* layer = m_layer.live();
    if (m_destroyed || layer == nullptr) return;
    for (const char* texture : TEXTURES) {
        auto emitter = base::makeOwned<core::ParticleEmitter>(m_pool);
        emitter->setTexture(core::TextureManager::getTexture(texture));
        emitter->setPosition(p_x, p_y);
        emitter->setDuration(DURATION_S);
        emitter->addModule(std::make_shared<ExplosionModule>(1, 1, 1));
        // Taken before the move into the layer, which leaves the owning handle empty.
        core::ParticleEmitter* running = emitter.get();
        m_emitters.push_back(emitter.ref());
        layer->addEmitter(std::move(emitter));
        running->burst(PARTICLES);
    }
}

void ExplosionEffect::update(int) {
    if (m_destroyed) return;
    std::vector<base::Ref<core::ParticleEmitter>> kept;
    std::vector<base::Ref<core::ParticleEmitter>> ended;
    for (auto& ref : m_emitters) {
        const core::ParticleEmitter* emitter = ref.live();
        // A dead reference counts as ended and so leaves the list too. With a duration of 1 s, an
        // emitter at 0.9 s stays and one at exactly 1 s goes.
        const bool running = emitter != nullptr && emitter->time() < emitter->duration();
        (running ? kept : ended).push_back(std::move(ref));
    }
    // The member list is complete again before any emitter is removed, so numEmitters() is already
    // right during the removals.
    m_emitters = std::move(kept);
    removeFrom(m_layer.live(), ended);
}

void ExplosionEffect::_destroy() {
    // The list is emptied before the removals, so nothing reached from them finds emitters that
    // are on their way out.
    std::vector<base::Ref<core::ParticleEmitter>> running = std::move(m_emitters);
    m_emitters.clear();
    removeFrom(m_layer.live(), running);
    AbstractClass::_destroy();
}

}  // namespace game
