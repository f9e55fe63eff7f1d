// The player's army of a running level: the units of every released tile join
// it and fly at its target wave. It keeps the leading unit, the one nearest to
// the target, and removes units as they hit the wave.
#pragma once

#include "game/Actors.h"
#include "game/enemy/EnemyGroup.h"
#include "game/iPlayerActors.h"

namespace game {

class PlayerActors : public Actors, public iPlayerActors {
public:
    using Actors::Actors;

    int aliveCount() const override { return static_cast<int>(size()); }
    // The wave the army attacks; none: the units head for the attack position.
    EnemyGroup* targetEnemyGroup() const override;
    void setTargetEnemyGroup(iEnemyGroup* p_group) override;
    void clearFirstActor() override { m_firstActor.reset(); }
    // The unit that came nearest to the target in the latest step.
    Actor* firstActor() const { return m_firstActor.live(); }
    void setFirstActor(Actor* p_actor) { m_firstActor = base::Ref<Actor>(p_actor); }

    // Removes and destroys up to p_count units, from the front: any unit with
    // p_force, else units touching the wave, of colour p_absorb only (p_include)
    // or of any other colour (not p_include); any colour when p_absorb is 0.
    int kill(int p_count, int p_absorb, bool p_include, bool p_force);
    int kill(int p_count, int p_absorb, bool p_include) override { return kill(p_count, p_absorb, p_include, false); }
    // Every unit, touching or not.
    void removeAll() override { kill(aliveCount(), 0, false, true); }
    void onTick(int p_milliseconds) override { Actors::onTick(p_milliseconds); }

    // The leading unit's predicted distance to the target and place.
    double len = 0;
    double x = 0;
    double y = 0;
    // Collision radius of the unit that joined last.
    double radius = 0;
    // Attackers of the running battle: set by the battle's start, one more per unit that joins.
    int calculationAttackers() const override { return m_calculationAttackers; }
    void setCalculationAttackers(int p_attackers) override { m_calculationAttackers = p_attackers; }

private:
    base::Ref<EnemyGroup> m_target;
    base::Ref<Actor> m_firstActor;
    int m_calculationAttackers = 0;
};

}  // namespace game
