#include "game/enemy/EnemyActor.h"

#include "core/SoundsSystem.h"
#include "game/enemy/Enemy.h"
#include "game/physics/iMovementSimulation.h"
#include "game/units/ActorGraphics.h"

namespace game {

EnemyActor::EnemyActor() : Actor(TYPE_ENEMY) {}

void EnemyActor::addMovementComponent(bool p_fixed) { addMovement(p_fixed); }

void EnemyActor::onTick(int p_milliseconds) {
    Actor::onTick(p_milliseconds);
    if (m_destroyed) return;
    // The germ is drawn where its particle keeps its slot, so it turns with
    // its formation.
    if (iMovementSimulation* movement = movementComponent()) movement->onTick(p_milliseconds);
}

void EnemyActor::onStartDying(Actor*) {
    if (ActorGraphics* look = graphicsComponent()) {
        look->showDieAnimation(colourId(), definition() ? definition()->explodeAnimation : nullptr);
    }
    // One death voice at a time.
    if (m_sounds != nullptr) m_sounds->playFx(SOUND_DIE, 1, 0, 0, false, 1);
}

Enemy* EnemyActor::enemyLayer() const { return dynamic_cast<Enemy*>(parentGroup()); }

double EnemyActor::radiusStart() const {
    const Enemy* formation = enemyLayer();
    return formation != nullptr ? formation->body.radiusStart : 0;
}

double EnemyActor::radiusEnd() const {
    const Enemy* formation = enemyLayer();
    return formation != nullptr ? formation->body.radiusEnd : 0;
}

}  // namespace game
