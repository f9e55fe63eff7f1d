// The particle bursts the power-ups play on the board, made from the presets
// compiled into the program ("recolor", "bomb"). The effects layer implements it.
#pragma once

#include <string>

#include "base/Object.h"

namespace core {
class iParticle;
}

namespace game {

class iPowerUpParticles {
public:
    virtual ~iPowerUpParticles() = default;
    // Null when graphics are off or the preset is missing.
    virtual base::Owned<core::iParticle> createParticle(const std::string& p_preset) = 0;
};

}  // namespace game
