/*
 * Defines setActor here because the header only forward-declares Actor.
 */
#include "game/physics/ActorParticle.h"

#include "game/units/Actor.h"

namespace game {

void ActorParticle::setActor(Actor* p_actor) { m_actor = base::Ref<Actor>(p_actor); }

}  // namespace game
