/*
 * Turns a preset's name into a particle, or into null when graphics are off, the render system or
 * presets are missing, or the name is unknown.
 */
#include "game/parts/PowerUpParticles.h"

#include "core/Switches.h"
#include "core/render/iRenderSystem.h"
#include "game/units/iParticlePresets.h"

namespace game {

base::Owned<core::iParticle> PowerUpParticles::createParticle(const std::string& p_preset) {
    if (!core::Switches::isGRAPHIC_ON || m_renderSystem == nullptr || m_presets == nullptr) return nullptr;
    const core::ParticlePreset* preset = m_presets->particlePreset(p_preset);
    if (preset == nullptr) return nullptr;
    return m_renderSystem->createParticle(*preset);
}

}  // namespace game
