// One unit of a battle: a player's unit flying from the board or a germ of an
// enemy formation. It has a place in the level scene, a look (its graphics
// component) and, once it moves, a particle of the movement simulation.
#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "game/definitions/PawnDefinition.h"
#include "game/units/UnitServices.h"

namespace core {
class iDisplayObject;
class iRenderSystem;
class SoundsSystem;
}  // namespace core

namespace game {

class ActorGraphics;
class ActorMovement;
class Actors;
class EnemyActor;
class iMovementSimulation;
class PlayerActor;
class SimulationSystem;

class Actor : public core::AbstractClass {
public:
    static constexpr const char* TYPE_ACTOR = "Actor";
    static constexpr const char* TYPE_ARMY = "army";
    static constexpr const char* TYPE_ENEMY = "enemy";

    explicit Actor(std::string p_type = TYPE_ACTOR);
    ~Actor() override;

    const std::string& type() const { return m_type; }
    // Without a cast: the movement modules ask every particle's unit each step.
    virtual PlayerActor* asPlayer() { return nullptr; }
    virtual EnemyActor* asEnemy() { return nullptr; }

    // Keeps the pawn and copies its collision size.
    virtual void setDefinition(std::shared_ptr<PawnDefinition> p_definition);
    const std::shared_ptr<PawnDefinition>& definition() const { return m_definition; }
    int collision_size() const { return m_collisionSize; }
    // The colour (army) or germ id of the pawn; 0 without one.
    int colourId() const { return m_definition ? m_definition->id_def() : 0; }
    int collision_radius() const { return m_definition ? m_definition->collision_radius : 0; }

    void setSoundsSystem(core::SoundsSystem* p_sounds) { m_sounds = p_sounds; }
    void setParticlesSystem(SimulationSystem* p_simulation) { m_simulation = p_simulation; }
    // Everything a list hands its new units.
    void setServices(const UnitServices& p_services);
    const UnitServices& services() const { return m_services; }

    // Setting either coordinate moves the look there.
    double position_x() const { return m_x; }
    double position_y() const { return m_y; }
    void setPosition_x(double p_x) { setPosition(p_x, m_y); }
    void setPosition_y(double p_y) { setPosition(m_x, p_y); }
    virtual void setPosition(double p_x, double p_y);

    // The offset from the centre of the group the unit was spawned in.
    int formationX = 0;
    int formationY = 0;
    virtual void setFormation(int p_x, int p_y) {
        formationX = p_x;
        formationY = p_y;
    }

    Actors* parentGroup() const;
    void setParentGroup(Actors* p_group);

    // Advances the look's own tweens.
    virtual void onTick(int p_milliseconds);
    // Makes the look: an army unit's sprite by the chain's damage multiplier,
    // a germ's clip; then shows it at the unit's place.
    void addGraphicsComponent(core::iRenderSystem* p_renderSystem, core::iDisplayObject* p_container,
                              double p_assetScale, double p_damageMultiplier = 0);
    ActorGraphics* graphicsComponent() const { return m_graphics.get(); }
    iMovementSimulation* movementComponent() const;

    // Before the unit dies, and on contact; nothing here.
    virtual void onStartDying(Actor* p_killer) {}
    virtual void onCollision(Actor* p_other, int p_kind) {}

protected:
    void addMovement(bool p_fixed);
    void _destroy() override;

    core::SoundsSystem* m_sounds = nullptr;
    SimulationSystem* m_simulation = nullptr;

private:
    std::string m_type;
    double m_x = 0;
    double m_y = 0;
    std::shared_ptr<PawnDefinition> m_definition;
    int m_collisionSize = 0;
    base::Ref<Actors> m_parentGroup;
    UnitServices m_services;
    base::Owned<ActorGraphics> m_graphics;
    base::Owned<ActorMovement> m_movement;
};

}  // namespace game
