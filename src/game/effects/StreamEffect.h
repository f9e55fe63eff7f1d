// The glowing stream along the chain the player is drawing on the board: it
// starts on the first tile, grows longer and denser with every tile added,
// shrinks when the player backs up, turns bigger and sparkles white as the
// chain gets long, and vanishes when the chain is released. It runs a particle
// host of its own in container(), which the owner hangs below the tiles; the
// points it is given are in that container's units.
//
// The player's input drives it: start() with the first tile, addEffect() for
// every further tile, removeEffect() when backing up over the last one, and
// stop() when the chain is empty or the pointer is released.
#pragma once

#include <optional>

#include "core/AbstractClass.h"
#include "core/render/Texture.h"
#include "core/render/iDisplayObject.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "core/render/particles/ParticleEmitter.h"
#include "game/effects/EffectServices.h"
#include "game/grid/GridTile.h"

namespace game {

class StreamModule;

class StreamEffect : public core::AbstractClass {
public:
    static constexpr int CNT_STEP = 50;  // particles per second per tile after the first
    static constexpr double DURATION_S = 1;

    StreamEffect(const EffectServices& p_services, int p_width, int p_height, double p_x, double p_y,
                 core::TexturePtr p_texture);

    // The chain's first tile at (p_x, p_y), in the chain's colour (or in p_r,
    // p_g, p_b when it has none). Nothing more while a stream runs.
    void start(const std::optional<GridColor>& p_color, int p_x, int p_y, double p_r = 0, double p_g = 0,
               double p_b = 0);
    // A tile joined the chain, or the chain backed up over one; nothing while stopped.
    void addEffect(int p_x, int p_y);
    void removeEffect(int p_x, int p_y);
    // The stream and its particles vanish; the next start() begins a new path.
    void stop();
    // The colour of the particles born from now on; nothing while stopped.
    void setColor(const GridColor& p_color);
    // The particles' size follows the chain's length alone.
    void setStrong(int p_strong) {}
    void onUpdate(int p_milliseconds);

    // Where the stream is drawn; nullptr without graphics.
    core::iDisplayObject* container() const { return m_container.get(); }
    bool running() const { return m_emitter.live() != nullptr; }
    // Particles per second of the running stream.
    int rate() const { return m_cnt; }
    // The running stream's path, or nullptr.
    const StreamModule* module() const { return running() ? m_stream_module.get() : nullptr; }
    const core::ParticleEmitter* emitter() const { return m_emitter.live(); }

protected:
    void _destroy() override;

private:
    void applyPathLength();

    base::Owned<core::iDisplayObject> m_container;
    base::Ref<core::GParticlesComponent> m_particles;
    double m_x, m_y;
    core::TexturePtr m_texture;
    base::Ref<core::ParticleEmitter> m_emitter;
    std::shared_ptr<StreamModule> m_stream_module;
    int m_cnt = 0;
};

}  // namespace game
