/*
 * Runs a private particle host in which each burst adds two emitters, one per speck picture,
 * drawing on a common pool. The constructor sets up the container and host, bursts fill it, and
 * regular updates move the particles and calm the shared attack factor. If the host could not be
 * made or has gone, bursts and stepping do nothing.
 */
#include "game/effects/DebrisEffect.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "core/render/ostrel/TextureManager.h"
#include "game/grid/Grid.h"
#include "game/physics/debris/DebrisModule.h"
#include "game/physics/debris/DebrisParticle.h"

namespace game {

namespace {

// The two speck pictures of each disease, by disease id from 1.
constexpr std::array<const char*, 4> DISEASE_PREFIXES = {"SS", "WW", "DM", "BB"};

}  // namespace

DebrisEffect::DebrisEffect(const EffectServices& p_services, int, int)
    : m_screen(p_services.screen), m_pool(std::make_shared<core::ParticlePoolOf<DebrisParticle>>(POOL_AHEAD)) {
    // Both early returns leave the host reference empty, which the other methods test before they
    // touch it.
    if (p_services.renderSystem == nullptr) return;
    m_container = p_services.renderSystem->createContainer();
    core::GParticlesComponent* host = core::GParticlesComponent::attachTo(*m_container);
    if (host == nullptr) return;
    host->enableSph(true);
    if (m_screen != nullptr) {
        // A screen of 1000 by 500 passes 0.2, 200 and 100.
        host->setScale(GRID_SHARE, m_screen->appWidth() * GRID_SHARE, m_screen->appHeight() * GRID_SHARE);
    }
    m_particlesSystem = host;
}

std::size_t DebrisEffect::numEmitters() const {
    const core::GParticlesComponent* host = m_particlesSystem.live();
    return host != nullptr ? host->system().numEmitters() : 0;
}

void DebrisEffect::burst(int p_x, int p_y, int p_diseaseId) {
    core::GParticlesComponent* host = m_particlesSystem.live();
    if (m_destroyed || host == nullptr || m_screen == nullptr) return;
    // Ids count from 1 and the table from 0, so id 1 reads entry 0; the check keeps 0 and 5 from
    // reading outside the four entries.
    if (p_diseaseId < 1 || p_diseaseId > static_cast<int>(DISEASE_PREFIXES.size())) return;
    const std::string prefix = DISEASE_PREFIXES[static_cast<std::size_t>(p_diseaseId - 1)];
    for (int picture = 1; picture <= 2; ++picture) {
        auto module = std::make_shared<DebrisModule>(1, 1, 1);
        module->maxWidth = m_screen->gameWidth();
        // The height left above seven tile rows and the gap: with a screen 1000 high and tiles of
        // 100 it is 1000 - 700 - 10 = 290.
        module->maxHeight = m_screen->appHeight() - BOARD_ROWS * Grid::tileSize - BOARD_GAP;
        auto emitter = base::makeOwned<core::ParticleEmitter>(m_pool);
        emitter->setNeighbourInteraction(true);
        emitter->addModule(module);
        emitter->setTexture(core::TextureManager::getTexture(prefix + "_Gr_Background_Particle_Red_" +
                                                             std::to_string(picture) + ".png"));
        emitter->setPosition(p_x, p_y);
        // Ownership moves to the host below, so the plain pointer is taken first for the burst
        // that follows.
        core::ParticleEmitter* running = emitter.get();
        m_emitters.push_back(emitter.ref());
        host->addEmitter(std::move(emitter));
        running->burst(PARTICLES);
    }
}

void DebrisEffect::update(int p_milliseconds) {
    if (m_destroyed) return;
    if (core::GParticlesComponent* host = m_particlesSystem.live()) host->update(p_milliseconds);
    m_timeToRefresh -= p_milliseconds;
    if (m_timeToRefresh > 0) return;
    // The timer restarts at the full interval without carrying over the excess, so one long frame
    // of 100 ms causes a single decay step, not five.
    m_timeToRefresh = REFRESH_MS;
    if (DebrisModule::attackFactor > DebrisModule::NO_ATTACK) {
        // The factor is static and shared by all instances, so each live effect that is updated
        // decays it. The lower bound stops it from sinking below the resting value.
        DebrisModule::attackFactor = std::max(DebrisModule::attackFactor * DECAY, DebrisModule::NO_ATTACK);
    }
}

void DebrisEffect::_destroy() {
    m_container = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
