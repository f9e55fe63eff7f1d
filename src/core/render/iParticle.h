// A simple particle emitter made from a preset: sparkles of an opened box,
// clouds of a hit, a trail behind a flying icon.
#pragma once

#include "core/render/iDisplayObject.h"

namespace core {

class iParticle : public virtual iDisplayObject {
public:
    // Emits one batch at once and switches continuous emission off.
    virtual void burst() = 0;
    // 0 none, 1 normal, 2 additive, 3 multiply, 4 screen, 5 erase.
    virtual void setBlendMode(int p_mode) = 0;
    // The particles keep this one colour from birth to death.
    virtual void initialColor(double p_red, double p_green, double p_blue) = 0;
    virtual void setEmit(bool p_emit) = 0;
    virtual void setBlendModeAdd() = 0;
};

}  // namespace core
