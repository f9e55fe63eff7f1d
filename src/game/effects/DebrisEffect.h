// A lasting field of faint, disease-coloured specks that drift over the area
// above the board and rush for a moment whenever a unit is hit. It runs a
// particle host of its own, with the neighbours pushing each other, in
// particlesContainer(), which the owner hangs where it likes.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/AbstractClass.h"
#include "core/render/iDisplayObject.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "core/render/particles/ParticleEmitter.h"
#include "core/render/particles/ParticlePool.h"
#include "game/effects/EffectServices.h"

namespace game {

class DebrisEffect : public core::AbstractClass {
public:
    static constexpr int PARTICLES = 70;  // per texture
    static constexpr std::size_t POOL_AHEAD = 100;
    static constexpr int REFRESH_MS = 20;
    static constexpr double DECAY = 0.8;
    static constexpr double GRID_SHARE = 0.2;  // of the screen the neighbour grid covers
    static constexpr int BOARD_ROWS = 7;
    static constexpr int BOARD_GAP = 10;  // px between the field and the board

    // The size is not used: the field covers the screen above the board.
    DebrisEffect(const EffectServices& p_services, int p_width = 0, int p_height = 0);

    // 140 specks of that disease (1 to 4); any other id adds nothing.
    void burst(int p_x, int p_y, int p_diseaseId);
    // Moves the specks on and lets a hit's rush die down.
    void update(int p_milliseconds);

    core::iDisplayObject* particlesContainer() const { return m_container.get(); }
    std::size_t numEmitters() const;

protected:
    void _destroy() override;

private:
    const core::iScreen* m_screen;
    base::Owned<core::iDisplayObject> m_container;
    base::Ref<core::GParticlesComponent> m_particlesSystem;
    std::shared_ptr<core::ParticlePool> m_pool;
    std::vector<base::Ref<core::ParticleEmitter>> m_emitters;
    int m_timeToRefresh = 0;
};

}  // namespace game
