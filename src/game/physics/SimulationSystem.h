// The movement of a level's battle: every unit is a particle of one particle
// system whose particles push each other apart like a fluid. The player's units
// come from the army emitter and fly at the enemies; the germs come from the
// enemy emitter and keep their places in their formations. One per level.
#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "game/iSimulationSystem.h"
#include "game/physics/ActorParticle.h"
#include "game/physics/Vector2D.h"

namespace core {
class GPhysicsComponent;
class ParticleEmitter;
class ParticlePool;
class iScreen;
}  // namespace core

namespace game {

class ModuleEnemyMovement;
class ModulePlayerMovement2;

class SimulationSystem : public iSimulationSystem {
public:
    // Simulation units per logical screen unit.
    static constexpr double SIM_SCALE = 0.4;
    // A step never covers more, however long the frame was.
    static constexpr int MAX_STEP_MS = 50;
    static constexpr int PARTICLES_AHEAD = 1000;
    // Height of the strip above the board that the germs stay out of.
    static constexpr int BOARD_MARGIN = 40;
    static constexpr int BOARD_ROWS = 7;

    SimulationSystem();

    // p_attackPosition: the level's spawn position, where the waves stand.
    void init(const core::iScreen& p_screen, const Vector2D& p_attackPosition);
    // Steps only while RUNNING is set (shared by all levels: a level left during
    // a battle leaves it set, and the next one moves until its first battle ends).
    void onTick(int p_milliseconds) override;

    // A particle for a unit of that type ("army", else an enemy). The emitter's
    // spawn hooks have run; the caller attaches the unit.
    ActorParticle* createBody(const std::string& p_type, int p_emitterId = 0);
    // Let go at the particle's emitter's next running step.
    void removeBody(ActorParticle& p_particle);

    double simScale() const { return m_simScale; }
    // Set by the level; no step reads them.
    void setScale(double p_scale) override { scale = p_scale; }
    void setOffset(double p_x, double p_y) override {
        offsetX = p_x;
        offsetY = p_y;
    }
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;

    core::GPhysicsComponent* physics() const { return m_physicsOwned.get(); }
    core::ParticleEmitter* armyEmitter() const { return m_army.live(); }
    core::ParticleEmitter* enemyEmitter() const { return m_enemy.live(); }
    ModulePlayerMovement2* armyModule() const { return m_armyModule.get(); }
    ModuleEnemyMovement* enemyModule() const { return m_enemyModule.get(); }

protected:
    void _destroy() override;

private:
    double m_simScale = SIM_SCALE;
    base::Owned<core::GPhysicsComponent> m_physicsOwned;
    std::shared_ptr<core::ParticlePool> m_pool;
    std::shared_ptr<ModulePlayerMovement2> m_armyModule;
    std::shared_ptr<ModuleEnemyMovement> m_enemyModule;
    // The component owns both emitters.
    base::Ref<core::ParticleEmitter> m_army;
    base::Ref<core::ParticleEmitter> m_enemy;
};

}  // namespace game
