/*
 * Draws the particles of a modular system emitter by emitter, in the order the system hands them
 * out, and disposes of the system with the component. Drawing changes no particle; movement comes
 * from update().
 */
#include "ostrel/particles/ParticleSystemComponent.h"

#include "ostrel/RenderContext.h"

namespace ostrel {

void ParticleSystemComponent::render(RenderContext& p_context) {
    const double offsetX = m_system.offsetX(), offsetY = m_system.offsetY();
    m_system.forEachEmitter([&](const ParticleEmitter& p_emitter) {
        Texture* texture = p_emitter.texture().get();
        if (texture == nullptr) return;  // a texture not loaded: the particles run unseen
        for (const Particle* particle : p_emitter.particles()) {
            // Written as a negation so that a NaN alpha is skipped too.
            if (particle->dead || !(particle->alpha > 0)) continue;
            // The system's offset shifts every particle alike.
            const Affine local = Affine::compose(particle->x + offsetX, particle->y + offsetY, particle->scaleX,
                                                 particle->scaleY, particle->rotation);
            const Colour colour =
                Colour{particle->red, particle->green, particle->blue, particle->alpha} * p_context.colour;
            p_context.draw(*texture, local, colour, particle->blend);
        }
    });
}

void ParticleSystemComponent::_destroy() {
    m_system.dispose();
    Component::_destroy();
}

}  // namespace ostrel
