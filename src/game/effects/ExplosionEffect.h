// The short upward spray of reward stars where rewards burst out: an opened
// box, a bought offer or package. One instance serves every caller; its
// sprays run in the shared particle layer.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/AbstractClass.h"
#include "core/render/particles/ParticleEmitter.h"
#include "core/render/particles/ParticlePool.h"
#include "game/effects/EffectServices.h"

namespace game {

class ExplosionEffect : public core::AbstractClass {
public:
    static constexpr int PARTICLES = 10;  // per texture
    static constexpr std::size_t POOL_AHEAD = 1000;
    static constexpr double DURATION_S = 1;
    static constexpr std::array<const char*, 3> TEXTURES = {"An_Ui_Effect_Reward_1.png", "An_Ui_Effect_Reward_2.png",
                                                            "An_Ui_Effect_Reward_3.png"};

    explicit ExplosionEffect(const EffectServices& p_services);

    // One spray at (p_x, p_y) in the layer's units: ten stars of each texture.
    void burst(int p_x, int p_y);
    // Lets go of the sprays that have run their time.
    void update(int p_milliseconds);

    std::size_t numEmitters() const { return m_emitters.size(); }

protected:
    void _destroy() override;

private:
    void removeAll();

    base::Ref<core::GParticlesComponent> m_layer;
    std::shared_ptr<core::ParticlePool> m_pool;
    std::vector<base::Ref<core::ParticleEmitter>> m_emitters;
};

}  // namespace game
