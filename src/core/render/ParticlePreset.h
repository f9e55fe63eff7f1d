// The settings of a simple particle emitter, read from a preset file, that
// game and interface code hand to iRenderSystem::createParticle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace core {

// A preset as the functions below make it; what it holds is the backend's own,
// so a preset is only handed on, never looked into.
class ParticlePreset {
public:
    ParticlePreset(const ParticlePreset&) = delete;
    ParticlePreset& operator=(const ParticlePreset&) = delete;
    virtual ~ParticlePreset() = default;

protected:
    ParticlePreset() = default;
};

using ParticlePresetPtr = std::shared_ptr<const ParticlePreset>;

// None when the text is not a preset; p_error then says why.
ParticlePresetPtr parseParticlePreset(std::string_view p_text, std::string* p_error = nullptr);
// A preset of every default setting.
ParticlePresetPtr defaultParticlePreset();

}  // namespace core
