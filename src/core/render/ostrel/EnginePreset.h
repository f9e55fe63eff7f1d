// A particle preset of the GPU backend: the engine's emitter settings, read
// once and shared by every emitter made from them.
#pragma once

#include <utility>

#include "core/render/ParticlePreset.h"
#include "ostrel/particles/ParticlePreset.h"

namespace core {

class EnginePreset final : public ParticlePreset {
public:
    explicit EnginePreset(ostrel::ParticlePreset p_settings) : m_settings(std::move(p_settings)) {}

    // The engine's settings inside p_preset; the defaults for another backend's.
    static const ostrel::ParticlePreset& of(const ParticlePreset& p_preset);

private:
    ostrel::ParticlePreset m_settings;
};

}  // namespace core
