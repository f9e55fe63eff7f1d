// The player's army of a running level: the units of every released tile join
// it and fly at its target wave. It keeps the leading unit, the one nearest to
// the target, and removes units as they hit the wave.
#pragma once

#include "game/Actors.h"

namespace game {

class EnemyGroup;

class PlayerActors : public Actors {
public:
    using Actors::Actors;

    // The wave the army attacks; none: the units head for the attack position.
    EnemyGroup* targetEnemyGroup() const;
    void setTargetEnemyGroup(EnemyGroup* p_group);
    // The unit that came nearest to the target in the latest step.
    Actor* firstActor() const { return m_firstActor.live(); }
    void setFirstActor(Actor* p_actor) { m_firstActor = base::Ref<Actor>(p_actor); }

    // Removes and destroys up to p_count units, from the front: any unit with
    // p_force, else units touching the wave, of colour p_absorb only (p_include)
    // or of any other colour (not p_include); any colour when p_absorb is 0.
    int kill(int p_count, int p_absorb, bool p_include, bool p_force = false);

    // The leading unit's predicted distance to the target and place.
    double len = 0;
    double x = 0;
    double y = 0;
    // Collision radius of the unit that joined last.
    double radius = 0;
    // Attackers of the running battle.
    double calculationAttackers = 0;

protected:
    void _destroy() override;

private:
    base::Ref<EnemyGroup> m_target;
    base::Ref<Actor> m_firstActor;
};

}  // namespace game
