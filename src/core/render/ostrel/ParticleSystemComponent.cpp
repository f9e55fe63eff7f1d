/*
 * Draws the particles of a modular system through the render context and disposes of the system
 * when the component is destroyed. Drawing only reads the particles; update() is what steps them.
 */
#include "core/render/ostrel/ParticleSystemComponent.h"

#include "ostrel/BlendMode.h"
#include "ostrel/RenderContext.h"
#include "ostrel/Texture.h"

namespace core {

namespace {

ostrel::BlendMode engineBlend(BlendMode p_blend) {
    switch (p_blend) {
        case BlendMode::None:
            return ostrel::BlendMode::None;
        case BlendMode::Normal:
            return ostrel::BlendMode::Normal;
        case BlendMode::Add:
            return ostrel::BlendMode::Add;
        case BlendMode::Multiply:
            return ostrel::BlendMode::Multiply;
        case BlendMode::Screen:
            return ostrel::BlendMode::Screen;
        case BlendMode::Erase:
            return ostrel::BlendMode::Erase;
    }
    // Reached only by a value outside the cases above.
    return ostrel::BlendMode::Normal;
}

}  // namespace

void ParticleSystemComponent::render(ostrel::RenderContext& p_context) {
    const double offsetX = m_system.offsetX(), offsetY = m_system.offsetY();
    m_system.forEachEmitter([&](const ParticleEmitter& p_emitter) {
        ostrel::Texture* texture = p_emitter.texture().get();
        if (texture == nullptr) return;  // a texture not loaded: the particles run unseen
        for (const Particle* particle : p_emitter.particles()) {
            // Written as a negated comparison so that a NaN alpha is skipped too; a test for alpha
            // <= 0 would let it through.
            if (particle->dead || !(particle->alpha > 0)) continue;
            // The system's offset is added for drawing only and the particle keeps its own place:
            // x 10 with offset 5 is drawn at 15.
            const ostrel::Affine local = ostrel::Affine::compose(
                particle->x + offsetX, particle->y + offsetY, particle->scaleX, particle->scaleY, particle->rotation);
            // The context's colour is multiplied in, so its tint and fade reach the particles.
            const ostrel::Colour colour =
                ostrel::Colour{particle->red, particle->green, particle->blue, particle->alpha} * p_context.colour;
            p_context.draw(*texture, local, colour, engineBlend(particle->blend));
        }
    });
}

void ParticleSystemComponent::_destroy() {
    m_system.dispose();
    ostrel::Component::_destroy();
}

}  // namespace core
