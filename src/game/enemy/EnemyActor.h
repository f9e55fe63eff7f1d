// One germ of an enemy formation: it keeps its slot in the formation through
// the movement simulation, follows its particle there, plays its animations
// and, when it dies, its die clip and the death voice.
#pragma once

#include "game/units/Actor.h"

namespace game {

class Enemy;

class EnemyActor : public Actor {
public:
    static constexpr const char* SOUND_DIE = "sfx_enemy_die_voice_01";

    EnemyActor();

    EnemyActor* asEnemy() override { return this; }

    // Its particle at its place; a fixed one takes no fluid push.
    void addMovementComponent(bool p_fixed);
    // The look's tweens, then the particle's place.
    void onTick(int p_milliseconds) override;
    void onStartDying(Actor* p_killer) override;

    Enemy* enemyLayer() const;
    double radiusStart() const;
    double radiusEnd() const;
};

}  // namespace game
