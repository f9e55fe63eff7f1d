// One enemy formation as the orders see it: whether it stands on the scene
// with units, which pawn (and so which order kind) it fights as, when it last
// spawned, where its body is, and the spit its first unit plays. The enemy
// formation of the waves implements it.
#pragma once

#include <memory>

#include "base/Object.h"

namespace game {

class EnemyDefinition;
struct EnemyFormationDefinition;

class iEnemyOrderEnemy {
public:
    virtual ~iEnemyOrderEnemy() = default;

    // Tells the orders when the formation is gone.
    virtual std::shared_ptr<base::Life> orderLife() const = 0;
    // True until the wave switch has spawned the formation.
    virtual bool needGenerate() const = 0;
    virtual int unitCount() const = 0;
    // The enemy's records; never null while the formation lives.
    virtual const EnemyDefinition* definition() const = 0;
    // The current formation; null before the first one.
    virtual const EnemyFormationDefinition* formationDefinition() const = 0;
    // The turn at which the formation spawned or last transformed.
    virtual int spawn_turn() const = 0;
    virtual double bodyX() const = 0;
    virtual double bodyY() const = 0;
    // The first unit plays its spit; nothing without units.
    virtual void showSpitAnimation() = 0;
};

}  // namespace game
