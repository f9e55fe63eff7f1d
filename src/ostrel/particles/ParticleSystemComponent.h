// Shows a modular particle system on a node: every emitter's particles as its
// texture at their place, turn, scale, colour and alpha, through the engine's
// batcher. Its owner steps it (once per game tick); it takes no pointer input.
#pragma once

#include "ostrel/Component.h"
#include "ostrel/particles/ParticleSystem.h"

namespace ostrel {

class ParticleSystemComponent : public Component {
public:
    ParticleSystem& system() { return m_system; }
    const ParticleSystem& system() const { return m_system; }

    void update(double p_milliseconds) { m_system.step(p_milliseconds); }
    void render(RenderContext& p_context) override;

protected:
    void _destroy() override;

private:
    ParticleSystem m_system;
};

}  // namespace ostrel
