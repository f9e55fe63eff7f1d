// One unit of the player that a released tile sends at the enemies, as the
// board makes it. Level play implements it with its movement and look.
#pragma once

#include <memory>

namespace game {

class PawnDefinition;

class PlayerActor {
public:
    virtual ~PlayerActor() = default;
    virtual void setDefinition(std::shared_ptr<PawnDefinition> p_pawn) = 0;
    // The unit's offset in its formation, in logical units.
    virtual void setFormation(int p_x, int p_y) = 0;
    virtual void setPosition(double p_x, double p_y) = 0;
    // The look follows the chain's length multiplier.
    virtual void addGraphicsComponent(double p_damageMultiplier) = 0;
};

}  // namespace game
