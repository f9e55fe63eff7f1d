// Shows a modular particle system on a node: every emitter's particles as its
// texture at their place, turn, scale, colour and alpha, through the engine's
// batcher. Its owner steps it (once per game tick); it takes no pointer input.
#pragma once

#include "core/render/particles/ModularParticleSystem.h"
#include "ostrel/Component.h"

namespace core {

class ParticleSystemComponent : public ostrel::Component {
public:
    ModularParticleSystem& system() { return m_system; }
    const ModularParticleSystem& system() const { return m_system; }

    void update(double p_milliseconds) { m_system.step(p_milliseconds); }
    void render(ostrel::RenderContext& p_context) override;

protected:
    void _destroy() override;

private:
    ModularParticleSystem m_system;
};

}  // namespace core
