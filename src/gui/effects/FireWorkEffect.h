// The GUI's one shared celebration of fireworks, made by the GUI controller with the
// service bag and reached through it.
#pragma once

#include "game/effects/FireWorkEffect.h"
#include "gui/GuiRequirements.h"
#include "gui/effects/BagEffectServices.h"

namespace gui {

class FireWorkEffect : public game::FireWorkEffect {
public:
    // The width and height are not used.
    explicit FireWorkEffect(const GuiRequirements& p_modules, int p_width = 0, int p_height = 0)
        : game::FireWorkEffect(bagEffectServices(p_modules)) {}
};

}  // namespace gui
