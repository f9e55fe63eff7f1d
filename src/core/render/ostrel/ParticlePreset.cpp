/*
 * Hides the engine's particle settings behind the shared, read-only ParticlePreset: parsing and
 * the default wrap them in an EnginePreset, and of() takes them out again.
 */
#include "core/render/ParticlePreset.h"

#include "core/render/ostrel/EnginePreset.h"

namespace core {

ParticlePresetPtr parseParticlePreset(std::string_view p_text, std::string* p_error) {
    std::optional<ostrel::ParticlePreset> parsed = ostrel::ParticlePreset::parse(p_text, p_error);
    if (!parsed) return nullptr;
    return std::make_shared<const EnginePreset>(std::move(*parsed));
}

ParticlePresetPtr defaultParticlePreset() { return std::make_shared<const EnginePreset>(ostrel::ParticlePreset{}); }

// A preset of another kind reads as the engine defaults, which are static so that the returned
// reference stays valid.
const ostrel::ParticlePreset& EnginePreset::of(const ParticlePreset& p_preset) {
    static const ostrel::ParticlePreset defaults;
    const auto* engine = dynamic_cast<const EnginePreset*>(&p_preset);
    return engine != nullptr ? engine->m_settings : defaults;
}

}  // namespace core
