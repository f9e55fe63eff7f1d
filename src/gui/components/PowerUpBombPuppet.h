// The animated bomb power-up icon.
#pragma once

#include "gui/components/PowerUpPuppet.h"

namespace gui {

// Supplies the bomb's clip source and type name to the shared power-up icon, which does the
// loading, building and freeing; the base constructor is protected, so icons are made through
// subclasses like this one.
class PowerUpBombPuppet final : public PowerUpPuppet {
public:
    static constexpr const char* TYPE_NAME = "bomb";
    static constexpr const char* NAME = "POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb";
    static constexpr ClipSource SOURCE{"An_Powerup_Bomb", NAME,
                                       "exports/ANIMATION/POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb.atlas",
                                       "exports/ANIMATION/POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb.json"};

    explicit PowerUpBombPuppet(core::iGuiModules* p_modules) : PowerUpPuppet(p_modules, SOURCE, TYPE_NAME) {}
};

}  // namespace gui
