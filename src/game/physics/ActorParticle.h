// One unit of a battle as the movement simulation sees it: a particle that
// carries the unit, with the fluid velocity, heading and clock that the
// movement modules keep on it from step to step.
#pragma once

#include "base/Object.h"
#include "core/render/particles/Particle.h"

namespace game {

class Actor;

class ActorParticle : public core::Particle {
public:
    // Type tags of the two emitters.
    static constexpr int TYPE_ARMY = 1;
    static constexpr int TYPE_ENEMY = 2;

    ActorParticle() { reInit(); }

    // Still, unturned, free to move, clock at 0.
    void reInit() {
        velX = velY = 0;
        m_angleDegrees = 0;
        energy = 0;
        staticParticle = false;
    }

    // The unit it carries while that unit lives; null once it is destroyed.
    Actor* actor() const { return m_actor.live(); }
    void setActor(Actor* p_actor);

    // Whole degrees; one turn is added below 0 or taken off above 360, once.
    int angleDegrees() const { return m_angleDegrees; }
    void setAngleDegrees(int p_degrees) {
        if (p_degrees < 0) p_degrees += FULL_TURN;
        if (p_degrees > FULL_TURN) p_degrees -= FULL_TURN;
        m_angleDegrees = p_degrees;
    }
    double angle() const { return m_angleDegrees * PI / 180; }

    // Its own fluid velocity, kept and capped by the modules.
    double velX = 0;
    double velY = 0;
    double angularSpeed = 0;
    // While set, the enemy module leaves the particle where it is.
    bool staticParticle = false;
    // Milliseconds since the army module began to move it.
    double energy = 0;

private:
    static constexpr int FULL_TURN = 360;
    static constexpr double PI = 3.141592653589793;

    base::Ref<Actor> m_actor;
    int m_angleDegrees = 0;
};

}  // namespace game
