// The celebration of the menus: three bursts of 50 glowing particles, 0.4 s
// apart, each particle trailing sparks. One instance serves every caller and
// any number of overlapping bursts, all in the shared particle layer.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/AbstractClass.h"
#include "core/render/Texture.h"
#include "core/render/particles/ParticleEmitter.h"
#include "core/render/particles/ParticlePool.h"
#include "core/tweens/Actuators.h"
#include "game/effects/EffectServices.h"

namespace game {

class FireWorkEmmiterSpawn;

class FireWorkEffect : public core::AbstractClass {
public:
    static constexpr int PARTICLES = 50;
    static constexpr std::size_t POOL_AHEAD = 1000;
    static constexpr double DURATION_S = 3;
    static constexpr double SECOND_DELAY_S = 0.4;
    static constexpr double THIRD_DELAY_S = 0.8;
    static constexpr int SECOND_OFFSET_MIN = 40;  // px right and down
    static constexpr int SECOND_OFFSET_MAX = 80;
    static constexpr int THIRD_DX = -90;
    static constexpr int THIRD_DY = 50;
    static constexpr std::array<const char*, 3> TEXTURES = {"particle_firework1.png", "particle_firework2.png",
                                                            "particle_firework4.png"};

    explicit FireWorkEffect(const EffectServices& p_services);

    // Three bursts around (p_x, p_y) in the layer's units, each with one of the
    // three textures in a random order.
    void burst(int p_x, int p_y);
    // Lets go of the bursts that have run their time, then moves the delays on.
    void onUpdate(int p_milliseconds);

    // The firework emitters still in the layer.
    std::size_t numEmitters() const { return m_emitters.size(); }

protected:
    void _destroy() override;

private:
    struct Firework {
        base::Ref<core::ParticleEmitter> emitter;
        std::shared_ptr<FireWorkEmmiterSpawn> trails;
    };

    void subBurst(int p_x, int p_y, int p_texture);
    const core::TexturePtr& texture(int p_index);
    void removeFirework(Firework& p_firework);

    base::Ref<core::GParticlesComponent> m_layer;
    std::shared_ptr<core::ParticlePool> m_pool;
    // The trails' sparks, shared by every trail of every burst.
    std::shared_ptr<core::ParticlePool> m_sparks;
    std::vector<Firework> m_emitters;
    base::Owned<core::Actuators> m_actuators;
    std::array<core::TexturePtr, 3> m_textures;
};

}  // namespace game
