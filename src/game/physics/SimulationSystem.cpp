/*
 * Builds and drives the particle simulation: init joins two emitters, one per side, to a single
 * physics component; they draw from a shared pool and each gets its own movement module. After
 * that onTick advances the component, and createBody takes single particles out of an emitter.
 * init has to run first: until then onTick does nothing and createBody returns null.
 */
#include "game/physics/SimulationSystem.h"

#include <algorithm>

#include "base/Numbers.h"

#include "core/render/iScreen.h"
#include "core/render/ostrel/GPhysicsComponent.h"
#include "core/render/particles/ParticleEmitter.h"
#include "core/render/particles/ParticlePool.h"
#include "game/grid/Grid.h"
#include "game/physics/ModuleEnemyMovement.h"
#include "game/physics/ModulePlayerMovement2.h"

namespace game {

SimulationSystem::SimulationSystem() = default;

void SimulationSystem::init(const core::iScreen& p_screen, const Vector2D& p_attackPosition) {
    AbstractClass::init();
    m_simScale = SIM_SCALE;
    m_physicsOwned = base::makeOwned<core::GPhysicsComponent>();
    m_physicsOwned->setScale(m_simScale, base::truncate(p_screen.appWidth() * m_simScale),
                             base::truncate(p_screen.appHeight() * m_simScale));
    m_pool = std::make_shared<core::ParticlePoolOf<ActorParticle>>(PARTICLES_AHEAD);

    m_armyModule = std::make_shared<ModulePlayerMovement2>(p_attackPosition);
    m_armyModule->scale = m_simScale;
    auto army = base::makeOwned<core::ParticleEmitter>(m_pool);
    army->setNeighbourInteraction(true);
    army->addModule(m_armyModule);
    // The reference must be taken before the move below, which hands the emitter over to the
    // component.
    m_army = army.ref();
    m_physicsOwned->addEmitter(std::move(army));

    m_enemyModule = std::make_shared<ModuleEnemyMovement>();
    m_enemyModule->scale = m_simScale;
    m_enemyModule->maxWidth = base::truncate(p_screen.gameWidth() * m_simScale);
    // The board's seven tile rows and the margin come off the height in screen units, before the
    // scaling.
    m_enemyModule->maxHeight =
        base::truncate((p_screen.gameHeight() - BOARD_ROWS * Grid::tileSize - BOARD_MARGIN) * m_simScale);
    auto enemy = base::makeOwned<core::ParticleEmitter>(m_pool);
    enemy->setNeighbourInteraction(true);
    enemy->addModule(m_enemyModule);
    m_enemy = enemy.ref();
    m_physicsOwned->addEmitter(std::move(enemy));
}

void SimulationSystem::onTick(int p_milliseconds) {
    if (m_destroyed || !m_physicsOwned || !RUNNING) return;
    // Time beyond the limit is dropped, not caught up: a 120 ms frame moves the battle by 50 ms.
    m_physicsOwned->update(std::min(p_milliseconds, MAX_STEP_MS));
}

ActorParticle* SimulationSystem::createBody(const std::string& p_type, int) {
    core::ParticleEmitter* army = m_army.live();
    if (m_destroyed || army == nullptr) return nullptr;
    if (p_type == "army") {
        auto* particle = static_cast<ActorParticle*>(army->burst(1));
        if (particle == nullptr) return nullptr;
        particle->type = ActorParticle::TYPE_ARMY;
        // Pooled particles are used again, so the velocity, heading, clock and static flag of the
        // last use must be cleared before a new unit is attached.
        particle->reInit();
        return particle;
    }
    // The pool is shared: an enemy particle keeps what its last use left.
    auto* particle = static_cast<ActorParticle*>(m_enemy->burst(1));
    if (particle != nullptr) particle->type = ActorParticle::TYPE_ENEMY;
    return particle;
}

void SimulationSystem::removeBody(ActorParticle& p_particle) { p_particle.dead = true; }

void SimulationSystem::_destroy() {
    // The component disposes the emitters with their particles before the pool goes.
    m_physicsOwned = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
