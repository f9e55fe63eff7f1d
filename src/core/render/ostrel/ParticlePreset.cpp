#include "core/render/ParticlePreset.h"

#include "ostrel/particles/ParticlePreset.h"

namespace core {

ParticlePresetPtr parseParticlePreset(std::string_view p_text, std::string* p_error) {
    std::optional<ParticlePreset> parsed = ParticlePreset::parse(p_text, p_error);
    if (!parsed) return nullptr;
    return std::make_shared<const ParticlePreset>(std::move(*parsed));
}

ParticlePresetPtr defaultParticlePreset() { return std::make_shared<const ParticlePreset>(); }

}  // namespace core
