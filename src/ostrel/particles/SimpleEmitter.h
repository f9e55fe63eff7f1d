// A particle emitter made from a preset, drawn on its node: sparkles of a box
// opening, stars of a hit, the trail behind a flying icon. It advances on the
// engine's frame with the frame's real time; particles are born where the node
// is and, unless they keep to world space, follow it as it moves.
#pragma once

#include <cstddef>
#include <vector>

#include "base/Random.h"
#include "base/Signal.h"
#include "ostrel/Component.h"
#include "ostrel/Texture.h"
#include "ostrel/particles/ParticlePreset.h"

namespace ostrel {

class Engine;

class SimpleEmitter : public Component {
public:
    // Draws from p_random, the game's shared source unless given another.
    explicit SimpleEmitter(ParticlePreset p_preset, base::Random* p_random = nullptr);

    // The settings in use; changes count from the next birth on.
    ParticlePreset& settings() { return m_preset; }
    const ParticlePreset& settings() const { return m_preset; }

    // Continuous emission on or off; particles already born live on.
    void setEmitting(bool p_emit) { m_preset.emit = p_emit; }
    bool emitting() const { return m_preset.emit; }
    void setPaused(bool p_paused) { m_preset.paused = p_paused; }
    // Makes emission + variance particles at once and stops emitting.
    void burst();
    // Lets every particle go and starts the emission cycle again.
    void reset();

    void setTexture(TexturePtr p_texture) { m_texture = std::move(p_texture); }
    const TexturePtr& texture() const { return m_texture; }
    void setBlendMode(BlendMode p_blend) { m_preset.blendMode = p_blend; }

    // One frame of p_milliseconds; the engine calls it while the node is active.
    void advance(double p_milliseconds);

    // One live particle, as it stands after the last frame.
    struct Speck {
        double x, y;    // world units, or offset from the emitter when it follows the node
        double vx, vy;  // units per millisecond
        double ax, ay;  // units per millisecond per millisecond
        double rotation, spin;
        double startScale, endScale;
        double startRed, startGreen, startBlue, startAlpha;
        double endRed, endGreen, endBlue, endAlpha;
        double age, life;  // milliseconds
        double scale, red, green, blue, alpha;
    };
    const std::vector<Speck>& particles() const { return m_particles; }
    std::size_t numParticles() const { return m_particles.size(); }
    // Particles the store holds room for: it grows while warming up, then stays.
    std::size_t capacity() const { return m_particles.capacity(); }

    // Every particle has died after emitting stopped. Listeners may destroy the
    // emitter or its node.
    base::Signal<SimpleEmitter*> signalOnComplete;

    void render(RenderContext& p_context) override;

protected:
    void onAttach() override;
    void _destroy() override;

private:
    void onFrame(double p_milliseconds);
    void emit(int p_count);
    double vary(double p_variance) { return p_variance > 0 ? p_variance * m_random->next() : 0; }

    ParticlePreset m_preset;
    base::Random* m_random;
    TexturePtr m_texture;
    Engine* m_engine = nullptr;
    std::vector<Speck> m_particles;
    double m_clock = 0;  // seconds of emitting
    double m_owed = 0;   // births earned by the rate and not yet made (may run below 0)
    bool m_hadParticles = false;
};

}  // namespace ostrel
