// One simple particle emitter on a node of its own, set up field by field by
// the code that shows it (a unit keeps a slot for one).
#pragma once

#include "base/Object.h"
#include "ostrel/Node.h"
#include "ostrel/particles/SimpleEmitter.h"

namespace core {

class ParticleSystem {
public:
    ParticleSystem();

    // The emitter's node, for its owner to hang in the scene; nullptr once gone.
    ostrel::Node* node() const { return m_node.live(); }
    void dispose();

    void setEmissionTime(int p_seconds);
    void setInitialColor(int p_colour);
    void setEmission(int p_perSecond) { set(&ostrel::ParticlePreset::emission, p_perSecond); }
    void setEnergy(int p_seconds) { set(&ostrel::ParticlePreset::energy, p_seconds); }
    void setInitialVelocity(int p_speed) { set(&ostrel::ParticlePreset::initialVelocity, p_speed); }
    void setInitialVelocityVariance(int p_speed) { set(&ostrel::ParticlePreset::initialVelocityVariance, p_speed); }
    void setInitialAngleVariance(int p_radians) { set(&ostrel::ParticlePreset::initialAngleVariance, p_radians); }
    void setEndAlpha(int p_alpha) { set(&ostrel::ParticlePreset::endAlpha, p_alpha); }
    void setInitialScale(int p_scale) { set(&ostrel::ParticlePreset::initialScale, p_scale); }
    void setDispersionAngleVariance(double p_radians) {
        set(&ostrel::ParticlePreset::dispersionAngleVariance, p_radians);
    }
    void setEndScale(double p_scale) { set(&ostrel::ParticlePreset::endScale, p_scale); }
    void setEmit(bool p_emit);
    void setUseWorldSpace(bool p_worldSpace);
    void setTexture(ostrel::TexturePtr p_texture);

    ostrel::SimpleEmitter* emitter() const { return m_emitter.live(); }

private:
    void set(double ostrel::ParticlePreset::*p_field, double p_value) {
        if (ostrel::SimpleEmitter* e = emitter()) e->settings().*p_field = p_value;
    }

    base::Owned<ostrel::Node> m_ownedNode;
    base::Ref<ostrel::Node> m_node;
    base::Ref<ostrel::SimpleEmitter> m_emitter;
};

}  // namespace core
