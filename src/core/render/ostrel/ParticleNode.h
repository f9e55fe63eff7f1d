// A simple particle emitter of the GPU backend on a node of its own: the
// sparkles of an opened box, the clouds and stars of a hit, the trail behind a
// flying icon. It draws additively whatever its preset says.
#pragma once

#include "core/render/iParticle.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "ostrel/particles/ParticlePreset.h"
#include "ostrel/particles/SimpleEmitter.h"

namespace core {

class ParticleNode : public NodeOstrel, public virtual iParticle {
public:
    explicit ParticleNode(const ostrel::ParticlePreset& p_preset);

    void burst() override;
    void setBlendMode(int p_mode) override;
    void setBlendModeAdd() override { setBlendMode(static_cast<int>(ostrel::BlendMode::Add)); }
    void initialColor(double p_red, double p_green, double p_blue) override;
    void setEmit(bool p_emit) override;

    // The engine's emitter, while its node lives.
    ostrel::SimpleEmitter* emitter() const { return m_emitter.live(); }

private:
    base::Ref<ostrel::SimpleEmitter> m_emitter;
};

}  // namespace core
