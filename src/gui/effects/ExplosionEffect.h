// The GUI's one shared spray of reward stars, made by the GUI controller with the
// service bag and reached through it.
#pragma once

#include "game/effects/ExplosionEffect.h"
#include "gui/GuiRequirements.h"
#include "gui/effects/BagEffectServices.h"

namespace gui {

class ExplosionEffect : public game::ExplosionEffect {
public:
    // The width and height are not used.
    explicit ExplosionEffect(const GuiRequirements& p_modules, int p_width = 0, int p_height = 0)
        : game::ExplosionEffect(bagEffectServices(p_modules)) {}
};

}  // namespace gui
