// The part of the GUI's service bag that the particle effects draw with.
#pragma once

#include "core/render/CoreScreen.h"
#include "game/effects/EffectServices.h"
#include "gui/GuiRequirements.h"

namespace gui {

inline game::EffectServices bagEffectServices(const GuiRequirements& p_modules) {
    game::EffectServices services;
    services.renderSystem = p_modules.renderSystem();
    services.screen = p_modules.screen();
    services.particles = p_modules.particlesSystem();
    return services;
}

}  // namespace gui
