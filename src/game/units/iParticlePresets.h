// Where the particle presets compiled into the program come from, by name
// ("hit_clouds_gasset"). The program layer implements it.
#pragma once

#include <string>

#include "core/render/ParticlePreset.h"

namespace game {

class iParticlePresets {
public:
    virtual ~iParticlePresets() = default;
    // Null for a name the program holds no preset of.
    virtual const core::ParticlePreset* particlePreset(const std::string& p_name) = 0;
};

}  // namespace game
