// The glow that creeps in from all four screen edges while the chain being
// drawn earns a multiplier of 1.75 or 2. It is either stopped or running one
// looping emitter in the shared particle layer; the level screen starts it,
// and stops it on every change of chain, at the battle's end and when the
// level ends.
#pragma once

#include <memory>

#include "core/AbstractClass.h"
#include "core/render/Texture.h"
#include "core/render/particles/ParticleEmitter.h"
#include "game/effects/EffectServices.h"

namespace game {

class PlasmaModule;

class PlasmaEffect : public core::AbstractClass {
public:
    static constexpr double RATE = 500;  // particles per second
    static constexpr double DURATION_S = 1;

    // The field covers (0, 0) to (p_width, p_height); its emitter sits at (p_x, p_y).
    PlasmaEffect(const EffectServices& p_services, int p_width, int p_height, double p_x, double p_y,
                 core::TexturePtr p_texture);

    // Starts the field in that tint unless it runs; in every case particles are
    // then born p_delta px outside the edges.
    void start(int p_delta, double p_r = 0, double p_g = 0, double p_b = 0);
    // Ends the field at once, its particles with it; nothing when stopped.
    void stop();
    void onUpdate(int p_milliseconds);

    bool running() const { return m_emitter.live() != nullptr; }
    // The running field's module, or nullptr.
    const PlasmaModule* module() const { return running() ? m_plasma_module.get() : nullptr; }

protected:
    void _destroy() override;

private:
    base::Ref<core::GParticlesComponent> m_layer;
    int m_width, m_height;
    double m_x, m_y;
    core::TexturePtr m_texture;
    base::Ref<core::ParticleEmitter> m_emitter;
    std::shared_ptr<PlasmaModule> m_plasma_module;
};

}  // namespace game
