/*
 * Starts one burst at once and schedules two more on its own actuators, so the later ones appear
 * only if onUpdate() keeps being called. Each burst is an emitter owned by the shared layer,
 * paired here with the module that manages its spark trails. Updates drop finished pairs, trails
 * included, and destruction cancels the pending delays before clearing the rest.
 */
#include "game/effects/FireWorkEffect.h"

#include <utility>

#include "base/Random.h"
#include "core/render/ostrel/TextureManager.h"
#include "game/physics/fireworks/FireWorkEmmiterSpawn.h"
#include "game/physics/fireworks/FireWorkModule.h"
#include "game/physics/fireworks/FireWorkParticle.h"

namespace game {

FireWorkEffect::FireWorkEffect(const EffectServices& p_services)
    : m_layer(p_services.particles),
      m_pool(std::make_shared<core::ParticlePoolOf<FireWorkParticle>>(POOL_AHEAD)),
      m_sparks(std::make_shared<core::ParticlePoolOf<core::Particle>>()),
      m_actuators(base::makeOwned<core::Actuators>()) {}

void FireWorkEffect::burst(int p_x, int p_y) {
    if (m_destroyed) return;
    base::Random& random = base::Random::shared();
    std::array<int, 3> order = {0, 1, 2};
    // The first takes one of three, the second one of the two left.
    std::swap(order[0], order[random.range(0, 2)]);
    // Draws of 2 and 2 turn 0,1,2 into 2,1,0 and then into 2,0,1. Swapping keeps the three entries
    // distinct, so no texture repeats within one celebration.
    std::swap(order[1], order[random.range(1, 2)]);
    const int dx = random.range(SECOND_OFFSET_MIN, SECOND_OFFSET_MAX);
    const int dy = random.range(SECOND_OFFSET_MIN, SECOND_OFFSET_MAX);

    // For a call at (100, 100) the first burst is there, the second between 140 and 180 on both
    // axes, and the third at (10, 150). Positions and textures are fixed now, so overlapping
    // celebrations do not disturb each other's delayed bursts.
    subBurst(p_x, p_y, order[0]);
    m_actuators->addActuator(SECOND_DELAY_S)->onComplete(this, &FireWorkEffect::subBurst, p_x + dx, p_y + dy, order[1]);
    m_actuators->addActuator(THIRD_DELAY_S)
        ->onComplete(this, &FireWorkEffect::subBurst, p_x + THIRD_DX, p_y + THIRD_DY, order[2]);
}

const core::TexturePtr& FireWorkEffect::texture(int p_index) {
    core::TexturePtr& known = m_textures[static_cast<std::size_t>(p_index)];
    // Looked up on first use and then kept; an empty result is not remembered as final, so the
    // next burst asks again.
    if (!known) known = core::TextureManager::getTexture(TEXTURES[static_cast<std::size_t>(p_index)]);
    return known;
}

void FireWorkEffect::subBurst(int p_x, int p_y, int p_texture) {
    // Resolved at the time of the burst, since the layer may have gone during the delay.
    core::GParticlesComponent* layer = m_layer.live();
    if (layer == nullptr) return;
    auto emitter = base::makeOwned<core::ParticleEmitter>(m_pool);
    emitter->setTexture(texture(p_texture));
    emitter->setPosition(p_x, p_y);
    emitter->setDuration(DURATION_S);
    emitter->addModule(std::make_shared<FireWorkModule>(1, 1, 1));
    // The module is shared between the emitter and the list entry, so its trails can still be
    // removed after the emitter itself has died.
    auto trails = std::make_shared<FireWorkEmmiterSpawn>(m_layer, m_sparks, 1, 1, 1);
    emitter->addModule(trails);
    core::ParticleEmitter* running = emitter.get();
    m_emitters.push_back({emitter.ref(), trails});
    layer->addEmitter(std::move(emitter));
    running->burst(PARTICLES);
}

void FireWorkEffect::removeFirework(Firework& p_firework) {
    // Done whether or not the burst's emitter still lives, because the trails need removing in
    // either case.
    p_firework.trails->removeTrails();
    core::GParticlesComponent* layer = m_layer.live();
    if (core::ParticleEmitter* emitter = p_firework.emitter.live(); emitter != nullptr && layer != nullptr) {
        layer->removeEmitter(*emitter);
    }
}

void FireWorkEffect::onUpdate(int p_milliseconds) {
    if (m_destroyed) return;
    // Taken out of the list first: removing an emitter may reach back here.
    std::vector<Firework> kept;
    std::vector<Firework> ended;
    for (Firework& firework : m_emitters) {
        const core::ParticleEmitter* emitter = firework.emitter.live();
        const bool running = emitter != nullptr && emitter->time() < emitter->duration();
        (running ? kept : ended).push_back(std::move(firework));
    }
    m_emitters = std::move(kept);
    // Bursts still running also give up trails that have gone idle, instead of holding them until
    // the whole burst ends.
    for (Firework& firework : m_emitters) firework.trails->removeIdleTrails();
    for (Firework& firework : ended) removeFirework(firework);
    // Runs last because a delay that expires here calls subBurst(), which appends to m_emitters;
    // during the loops above that could invalidate their iterators.
    m_actuators->onUpdate(p_milliseconds);
}

void FireWorkEffect::_destroy() {
    // The pending delays go first, so no later burst can be added while the running ones are taken
    // down.
    m_actuators = nullptr;
    std::vector<Firework> running = std::move(m_emitters);
    m_emitters.clear();
    for (Firework& firework : running) removeFirework(firework);
    AbstractClass::_destroy();
}

}  // namespace game
