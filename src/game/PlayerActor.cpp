/*
 * Adapts the common actor to a unit that begins pending and, on each tick, runs the base step
 * before its movement.
 */
#include "game/PlayerActor.h"

#include "game/Actors.h"
#include "game/physics/ActorMovement.h"
#include "game/units/PlayerActors.h"

namespace game {

PlayerActor::PlayerActor() : Actor(TYPE_ARMY) {}

void PlayerActor::_init() {
    Actor::_init();
    m_pending = true;
}

void PlayerActor::addGraphicsComponent(double p_damageMultiplier) {
    const UnitServices& parts = services();
    addGraphicsComponent(parts.renderSystem, parts.container, parts.assetsScale, p_damageMultiplier);
}

void PlayerActor::addMovementComponent(int, bool p_fixed) { addMovement(p_fixed); }

void PlayerActor::onTick(int p_milliseconds) {
    Actor::onTick(p_milliseconds);
    // The base tick can leave the unit destroyed, and its movement must not run after that.
    if (m_destroyed) return;
    if (iMovementSimulation* movement = movementComponent()) movement->onTick(p_milliseconds);
}

// Null when the unit has no parent or sits in another kind of group.
PlayerActors* PlayerActor::playerGroup() const { return dynamic_cast<PlayerActors*>(parentGroup()); }

}  // namespace game
