// Makes the animated power-up icons. The interface lives with the data and the
// GUI implements it, so the catalogue can hand out icons without knowing screens.
#pragma once

#include "base/Object.h"

namespace game {

enum class PowerUpPuppetKind { Bomb, Damage, Recolor };

class iPowerUpPuppetFactory {
public:
    virtual ~iPowerUpPuppetFactory() = default;
    // A new icon that loads its clip and loops its "idle" state.
    virtual base::Owned<base::Object> createPowerUpPuppet(PowerUpPuppetKind p_kind) = 0;
};

}  // namespace game
