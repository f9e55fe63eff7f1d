// One of the player's units: a released tile sends a few, each with a small
// offset from the tile's centre, and they fly at the target wave in the
// movement simulation until they hit it and die.
#pragma once

#include <memory>

#include "game/iEnemyFactory.h"
#include "game/units/Actor.h"

namespace game {

class PlayerActors;

class PlayerActor : public Actor {
public:
    PlayerActor();

    PlayerActor* asPlayer() override { return this; }

    // The board's calls, with the services the unit's list gave it.
    void setDefinition(std::shared_ptr<PawnDefinition> p_pawn) override { Actor::setDefinition(std::move(p_pawn)); }
    void setPosition(double p_x, double p_y) override { Actor::setPosition(p_x, p_y); }
    // The look by the chain's length multiplier.
    virtual void addGraphicsComponent(double p_damageMultiplier);
    using Actor::addGraphicsComponent;

    // Pending until started: made, but not yet flying.
    bool pending() const { return m_pending; }
    void start() { m_pending = false; }
    // Binds the unit to a particle of the army; a fixed particle takes no fluid push.
    void addMovementComponent(int p_angle, bool p_fixed);
    void onTick(int p_milliseconds) override;

    // The unit touches the target wave: kept by the army's movement.
    bool overlapEnemy = false;
    int formationAngle() const { return m_formationAngle; }
    void setFormationAngle(int p_angle) { m_formationAngle = p_angle; }
    PlayerActors* playerGroup() const;
    // The level's waves, kept for the unit.
    void setEnemies(const EnemyGroupList* p_waves) { m_waves = p_waves; }
    const EnemyGroupList* enemies() const { return m_waves; }

protected:
    void _init() override;

private:
    int m_formationAngle = 0;
    bool m_pending = false;
    const EnemyGroupList* m_waves = nullptr;
};

}  // namespace game
