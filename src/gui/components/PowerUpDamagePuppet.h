// The animated damage power-up icon.
#pragma once

#include "gui/components/PowerUpPuppet.h"

namespace gui {

// Hands the damage clip's source and type name to the shared icon class and adds no behaviour of
// its own; a change to loading or page ownership belongs in that base and reaches this icon too.
class PowerUpDamagePuppet final : public PowerUpPuppet {
public:
    static constexpr const char* TYPE_NAME = "damage";
    static constexpr const char* NAME = "POWERUPS/An_Powerup_Damage/An_Powerup_Damage";
    static constexpr ClipSource SOURCE{"An_Powerup_Damage", NAME,
                                       "exports/ANIMATION/POWERUPS/An_Powerup_Damage/An_Powerup_Damage.atlas",
                                       "exports/ANIMATION/POWERUPS/An_Powerup_Damage/An_Powerup_Damage.json"};

    explicit PowerUpDamagePuppet(core::iGuiModules* p_modules) : PowerUpPuppet(p_modules, SOURCE, TYPE_NAME) {}
};

}  // namespace gui
