/*
 * Builds the clips and emitters that the boost effects show. make() returns a started clip that
 * the caller owns; playOnce() gets one from make(), turns and tints it and passes its ownership on
 * until the animation ends. particles() returns an emitter that the caller must keep and start
 * itself. Without a render system or with graphics off nothing is made, so callers must expect
 * null.
 */
#include "game/grid/effects/EffectClip.h"

#include "core/Switches.h"
#include "core/render/PuppetParts.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iParticle.h"
#include "core/render/iRenderSystem.h"
#include "game/grid/GridEffectClip.h"
#include "game/units/iParticlePresets.h"

namespace game {

base::Owned<core::iPuppet> EffectClip::make(const GridServices& p_services, const std::string& p_clip,
                                            const std::string& p_animation, bool p_loop, double p_scale,
                                            core::iDisplayObject* p_layer, double p_x, double p_y) {
    // Headless play draws nothing, and no clip would ever end there.
    if (p_services.renderSystem == nullptr || !core::Switches::isGRAPHIC_ON) return nullptr;
    auto clip = p_services.renderSystem->createPuppet();
    // Loaded before setState(), which names an animation of this clip.
    if (p_services.clips != nullptr) p_services.clips->loadClip(*clip, p_clip, FOLDER);
    clip->setState(p_animation, p_loop);
    clip->playAnimation();
    clip->setScale(p_scale, p_scale);
    if (p_layer != nullptr) clip->addToContainer(p_layer);
    clip->setPosition(p_x, p_y);
    return clip;
}

void EffectClip::playOnce(const GridServices& p_services, const std::string& p_clip, const std::string& p_animation,
                          double p_scale, core::iDisplayObject* p_layer, double p_x, double p_y, double p_rotation,
                          const GridColor& p_colour) {
    auto clip = make(p_services, p_clip, p_animation, false, p_scale, p_layer, p_x, p_y);
    if (!clip) return;
    clip->setRotation(p_rotation);
    tint(*clip, p_colour);
    // The clip was made without looping, so its animation has an end to be released at.
    GridEffectClip::releaseAtEnd(p_services, std::move(clip));
}

base::Owned<core::iParticle> EffectClip::particles(const GridServices& p_services, const std::string& p_preset,
                                                   core::iDisplayObject* p_layer, double p_x, double p_y,
                                                   bool p_atBottom) {
    if (p_services.renderSystem == nullptr || p_services.presets == nullptr || !core::Switches::isGRAPHIC_ON) {
        return nullptr;
    }
    const core::ParticlePreset* preset = p_services.presets->particlePreset(p_preset);
    if (preset == nullptr) return nullptr;
    base::Owned<core::iParticle> emitter = p_services.renderSystem->createParticle(*preset);
    if (!emitter) return nullptr;
    emitter->setPosition(p_x, p_y);
    // The layer receives a raw pointer only, so the returned owner has to be kept for as long as
    // the emitter is shown.
    if (p_layer != nullptr) p_layer->add(emitter.get(), p_atBottom ? 0 : -1);
    return emitter;
}

void EffectClip::tint(core::iPuppet& p_clip, const GridColor& p_colour) {
    // Four rows of five, for red, green, blue and alpha; the diagonal scales each channel and
    // alpha stays as it is. A colour of (0.5, 1, 0) turns a pixel of 200, 100, 50 into 100, 100,
    // 0.
    core::filterPuppetPart(p_clip, GLOW, core::colorMatrixFilter({p_colour.r, 0, 0, 0, 0, 0, p_colour.g, 0, 0, 0, 0, 0,
                                                                  p_colour.b, 0, 0, 0, 0, 0, 1,          0}));
}

}  // namespace game
