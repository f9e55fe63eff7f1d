// The animated recolor power-up icon.
#pragma once

#include "gui/components/PowerUpPuppet.h"

namespace gui {

// Gives the shared icon class the recolor clip's source and type name; the base keeps its own copy
// of both, and whether the page is already loaded decides if the icon appears at once or later.
class PowerUpRecolorPuppet final : public PowerUpPuppet {
public:
    static constexpr const char* TYPE_NAME = "recolor";
    static constexpr const char* NAME = "POWERUPS/An_Powerup_Recolor/An_Powerup_Recolor";
    static constexpr ClipSource SOURCE{"An_Powerup_Recolor", NAME,
                                       "exports/ANIMATION/POWERUPS/An_Powerup_Recolor/An_Powerup_Recolor.atlas",
                                       "exports/ANIMATION/POWERUPS/An_Powerup_Recolor/An_Powerup_Recolor.json"};

    explicit PowerUpRecolorPuppet(core::iGuiModules* p_modules) : PowerUpPuppet(p_modules, SOURCE, TYPE_NAME) {}
};

}  // namespace gui
