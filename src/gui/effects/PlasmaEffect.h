// The GUI's one shared long-chain plasma, made by the GUI controller once all
// loading has finished and reached through the service bag; the level screen
// starts and stops it.
#pragma once

#include "game/effects/PlasmaEffect.h"
#include "gui/GuiRequirements.h"
#include "gui/effects/BagEffectServices.h"

namespace gui {

class PlasmaEffect : public game::PlasmaEffect {
public:
    PlasmaEffect(const GuiRequirements& p_modules, int p_width, int p_height, double p_x, double p_y,
                 core::TexturePtr p_texture)
        : game::PlasmaEffect(bagEffectServices(p_modules), p_width, p_height, p_x, p_y, std::move(p_texture)) {}
};

}  // namespace gui
