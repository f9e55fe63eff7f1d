// The bursts the power-ups play on the board, made by the render system from
// the particle presets compiled into the program.
#pragma once

#include "game/powerups/iPowerUpParticles.h"

namespace core {
class iRenderSystem;
}

namespace game {

class iParticlePresets;

class PowerUpParticles : public iPowerUpParticles {
public:
    PowerUpParticles(core::iRenderSystem* p_renderSystem, iParticlePresets* p_presets)
        : m_renderSystem(p_renderSystem), m_presets(p_presets) {}

    base::Owned<core::iParticle> createParticle(const std::string& p_preset) override;

private:
    core::iRenderSystem* m_renderSystem;
    iParticlePresets* m_presets;
};

}  // namespace game
