// One enemy wave of a running level as the battle watch sees it: its health
// after the damage decided so far, the units it still owes as hits, its shield
// and its rewards. The enemy side implements it.
#pragma once

#include <memory>
#include <optional>

#include "core/AbstractClass.h"

namespace game {

class EnemyGroupDefinition;
class HealthBarData;

class iEnemyGroup : public core::AbstractClass {
public:
    struct Point {
        double x = 0;
        double y = 0;
    };

    virtual const EnemyGroupDefinition& definition() const = 0;
    // Targeted by the current battle.
    virtual bool active() const = 0;
    virtual void setActive(bool p_active) = 0;
    virtual bool killed() const = 0;
    virtual void setKilled(bool p_killed) = 0;
    // Units still to be removed as hits.
    virtual double killedUnits() const = 0;
    virtual void setKilledUnits(double p_units) = 0;
    // Units of the absorbed pawn that the shield still takes.
    virtual double absorbedUnits() const = 0;
    virtual void setAbsorbedUnits(double p_units) = 0;
    // Health per unit hit.
    virtual double killRatio() const = 0;
    // Health after all damage decided so far: 0 beaten, -1 a shield wave.
    virtual double calculationHealth() const = 0;
    // Decided damage not yet shown.
    virtual double simulationHealth() const = 0;
    virtual void setSimulationHealth(double p_health) = 0;
    virtual double currentMaxHealth() const = 0;
    // An enemy of the wave is still to be brought in.
    virtual bool getNeedGenerate() const = 0;
    // The body of its first enemy; none without enemies.
    virtual std::optional<Point> firstEnemyPosition() const = 0;

    // Shows a hit of that much health.
    virtual void hit(double p_health) = 0;
    virtual void destroyShield() = 0;
    // Its enemies play their death.
    virtual void killActors() = 0;
    // Taunts and hit animations.
    virtual void onTick(int p_milliseconds) = 0;
    virtual HealthBarData* healthBarData() = 0;
};

}  // namespace game
