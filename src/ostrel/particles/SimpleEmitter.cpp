/*
 * Runs a preset as a live emitter: each frame advance() first makes the births that are due, then
 * ages and moves every particle, and render() draws what is left. Births are counted as a debt in
 * m_owed, and m_clock places the frame within the emission cycle. When emission is off and the
 * last particle has died, signalOnComplete fires as the last act of the frame.
 */
#include "ostrel/particles/SimpleEmitter.h"

#include <algorithm>
#include <cmath>

#include "ostrel/Engine.h"
#include "ostrel/Node.h"
#include "ostrel/RenderContext.h"

namespace ostrel {

namespace {

// Takes one byte of 0xRRGGBB to 0..1: 0xFF8000 with shift 8 gives 0x80 / 255, about 0.502.
constexpr double channel(std::uint32_t p_colour, int p_shift) { return ((p_colour >> p_shift) & 0xFF) / 255.0; }

}  // namespace

// The random source is borrowed, so one passed in must outlive the emitter.
SimpleEmitter::SimpleEmitter(ParticlePreset p_preset, base::Random* p_random)
    : m_preset(std::move(p_preset)), m_random(p_random != nullptr ? p_random : &base::Random::shared()) {}

void SimpleEmitter::onAttach() {
    m_engine = Engine::current();
    if (m_engine == nullptr) return;
    m_engine->signalOnFrame.add(this, &SimpleEmitter::onFrame);
    // A texture set before attaching wins over the preset's id.
    if (!m_texture && !m_preset.texture.empty()) m_texture = m_engine->textures().get(m_preset.texture);
}

void SimpleEmitter::_destroy() {
    if (m_engine != nullptr && Engine::current() == m_engine)
        m_engine->signalOnFrame.remove(this, &SimpleEmitter::onFrame);
    m_engine = nullptr;
    signalOnComplete.removeAll();
    m_particles.clear();
    m_texture.reset();
    Component::_destroy();
}

void SimpleEmitter::onFrame(double p_milliseconds) {
    if (!active() || node() == nullptr || !node()->active()) return;
    // A texture registered after the emitter was made is picked up when it arrives.
    if (!m_texture && !m_preset.texture.empty()) m_texture = m_engine->textures().get(m_preset.texture);
    advance(p_milliseconds);
}

void SimpleEmitter::burst() {
    // The cast drops the fraction, so 2.9 makes 2 particles.
    emit(static_cast<int>(m_preset.emission + vary(m_preset.emissionVariance)));
    m_preset.emit = false;
}

// Fires no signalOnComplete for the particles it drops. The emit flag stays as it is, so a spent
// burst does not start again by itself.
void SimpleEmitter::reset() {
    m_particles.clear();
    m_clock = 0;
    m_owed = 0;
    m_hadParticles = false;
}

void SimpleEmitter::advance(double p_milliseconds) {
    // Pausing freezes living particles as well as births.
    if (m_preset.paused || isDestroyed()) return;
    const double seconds = p_milliseconds / 1000;

    if (m_preset.emit) {
        if (m_preset.burst) {
            burst();
        } else {
            m_clock += seconds;
            const double phase = m_preset.emissionTime.value_or(INFINITY);
            const double cycle = phase + std::max(0.0, m_preset.emissionDelay);
            // With a phase of 2 s and a delay of 1 s, clock 2.5 falls in the pause and 3.5, which
            // is 0.5 into the next cycle, emits. The tests before fmod cover an endless phase and
            // a cycle of 0, for which fmod gives NaN.
            const bool inPhase = !std::isfinite(cycle) || cycle <= 0 || std::fmod(m_clock, cycle) <= phase;
            if (inPhase) m_owed += (m_preset.emission + vary(m_preset.emissionVariance)) * seconds;
            // A fraction above 0 already gives a particle; the debt carries over.
            if (m_owed > 0) {
                // At 30 per second and 16 ms frames the debt reaches 0.48, one particle is born
                // and -0.52 remains; the next frame ends at -0.04 without a birth, and the one
                // after at 0.44 gives another.
                const double births = std::ceil(m_owed);
                m_owed -= births;
                // Capped while still a double, because converting one too large for int is
                // undefined. The whole debt is already paid, so births dropped here or for lack of
                // room are not made up later.
                emit(static_cast<int>(std::min(births, double(ParticlePreset::LIMIT_MAX_PARTICLES))));
            }
        }
    }

    const double ms = p_milliseconds;
    std::erase_if(m_particles, [ms](Speck& s) {
        s.age += ms;
        if (s.age >= s.life) return true;
        // Age is below life here, so life is above 0 and t stays under 1. A scale from 1 to 3
        // stands at 1.5 after a quarter of the life.
        const double t = s.age / s.life;
        s.vx += s.ax * ms;
        s.vy += s.ay * ms;
        s.red = s.startRed + (s.endRed - s.startRed) * t;
        s.green = s.startGreen + (s.endGreen - s.startGreen) * t;
        s.blue = s.startBlue + (s.endBlue - s.startBlue) * t;
        s.alpha = s.startAlpha + (s.endAlpha - s.startAlpha) * t;
        s.scale = s.startScale + (s.endScale - s.startScale) * t;
        s.x += s.vx * ms;
        s.y += s.vy * ms;
        s.rotation += s.spin * ms;
        return false;
    });

    if (!m_particles.empty() || m_preset.emit) return;
    // Without this an emitter that never made a particle would report completion on every frame.
    if (!m_hadParticles) return;
    m_hadParticles = false;
    signalOnComplete.dispatch(this);  // may destroy this: nothing follows
}

void SimpleEmitter::emit(int p_count) {
    // settings() can lower maxParticles below the number alive, hence the floor of 0.
    const int room = std::max(0, m_preset.maxParticles - static_cast<int>(m_particles.size()));
    p_count = std::min(p_count, room);
    if (p_count <= 0) return;
    const Node::WorldPlacement place =
        node() != nullptr ? node()->worldPlacement() : Node::WorldPlacement{0, 0, 1, 1, 0};
    const ParticlePreset& p = m_preset;
    for (int i = 0; i < p_count; ++i) {
        Speck s{};
        // Centres the birth area on the emitter: a width of 40 gives -20 to 20. The max matches
        // vary(), which counts a negative variance as 0.
        s.x = vary(p.dispersionXVariance) - std::max(0.0, p.dispersionXVariance) / 2;
        s.y = vary(p.dispersionYVariance) - std::max(0.0, p.dispersionYVariance) / 2;
        if (p.useWorldSpace) {
            s.x += place.x;
            s.y += place.y;
        }
        s.rotation = p.initialAngle + vary(p.initialAngleVariance);
        s.startScale = p.initialScale + vary(p.initialScaleVariance);
        s.endScale = p.endScale + vary(p.endScaleVariance);
        s.life = (p.energy + vary(p.energyVariance)) * 1000;
        const double speed = (p.initialVelocity + vary(p.initialVelocityVariance)) / 1000;
        const double acceleration = (p.initialAcceleration + vary(p.initialAccelerationVariance)) / 1000;
        // The node's rotation is taken at birth, so turning the node later does not bend the
        // flight.
        const double direction = place.rotation + p.dispersionAngle + vary(p.dispersionAngleVariance);
        s.vx = speed * std::cos(direction);
        s.vy = speed * std::sin(direction);
        s.ax = acceleration * std::cos(direction);
        s.ay = acceleration * std::sin(direction);
        s.spin = p.initialAngularVelocity + vary(p.initialAngularVelocityVariance);
        // Colour variances are on the 0..1 scale, and the sum is not clamped here.
        s.startRed = channel(p.initialColor, 16) + vary(p.initialRedVariance);
        s.startGreen = channel(p.initialColor, 8) + vary(p.initialGreenVariance);
        s.startBlue = channel(p.initialColor, 0) + vary(p.initialBlueVariance);
        s.startAlpha = p.initialAlpha + vary(p.initialAlphaVariance);
        s.endRed = channel(p.endColor, 16) + vary(p.endRedVariance);
        s.endGreen = channel(p.endColor, 8) + vary(p.endGreenVariance);
        s.endBlue = channel(p.endColor, 0) + vary(p.endBlueVariance);
        s.endAlpha = p.endAlpha + vary(p.endAlphaVariance);
        s.scale = s.startScale;
        s.red = s.startRed;
        s.green = s.startGreen;
        s.blue = s.startBlue;
        s.alpha = s.startAlpha;
        // A life of 0 or less ends at the first update, in the frame of birth.
        m_particles.push_back(s);
    }
    m_hadParticles = true;
}

void SimpleEmitter::render(RenderContext& p_context) {
    if (!m_texture || m_particles.empty()) return;
    const Node::WorldPlacement place = p_context.node.worldPlacement();
    // World-space particles already hold the node's position from their birth; adding it again
    // would shift them twice. The node's present scale applies either way.
    const double originX = m_preset.useWorldSpace ? 0 : place.x;
    const double originY = m_preset.useWorldSpace ? 0 : place.y;
    for (const Speck& s : m_particles) {
        if (!(s.alpha > 0)) continue;
        const Affine toWorld =
            Affine::compose(originX + s.x, originY + s.y, s.scale * place.scaleX, s.scale * place.scaleY, s.rotation);
        const Colour colour = Colour{s.red, s.green, s.blue, s.alpha} * p_context.colour;
        p_context.drawInWorld(*m_texture, toWorld, colour, m_preset.blendMode);
    }
}

}  // namespace ostrel
