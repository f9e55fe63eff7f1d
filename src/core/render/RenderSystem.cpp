/*
 * Backs each factory method with a newly made engine wrapper that the caller owns, and passes
 * ticks on to the listeners of m_update. m_live gates the ticks: they are dropped before init()
 * and after _destroy(), when signalUpdate() also gives null. The factories do not check m_live.
 */
#include "core/render/RenderSystem.h"

#include "clip/GClipConfig.h"
#include "core/Debug.h"
#include "core/render/ostrel/AnimationOstrel.h"
#include "core/render/ostrel/EnginePreset.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "core/render/ostrel/ParticleNode.h"
#include "core/render/ostrel/PuppetOstrel.h"
#include "core/render/ostrel/SpriteOstrel.h"
#include "core/render/ostrel/TextOstrel.h"

namespace core {

// The flag is static and so shared by all clips; setting it here as well covers clips made before
// init().
RenderSystem::RenderSystem() { clip::GClipConfig::useExactTime = true; }

void RenderSystem::init() {
    m_live = true;
    // Clips advance by the frame's real time, not by fixed steps.
    clip::GClipConfig::useExactTime = true;
}

void RenderSystem::_destroy() {
    m_update.removeAll();
    m_live = false;
    iRenderSystem::_destroy();
}

base::Owned<iDisplayObject> RenderSystem::createContainer() { return base::makeOwned<NodeOstrel>(); }

base::Owned<iSprite> RenderSystem::createSprite() { return base::makeOwned<SpriteOstrel>(); }

base::Owned<iText> RenderSystem::createText(const std::string& p_fontName) {
    return base::makeOwned<TextOstrel>(p_fontName);
}

base::Owned<iAnimation> RenderSystem::createAnimation() { return base::makeOwned<AnimationOstrel>(); }

base::Owned<iPuppet> RenderSystem::createPuppet() { return base::makeOwned<PuppetOstrel>(); }

base::Owned<iParticle> RenderSystem::createParticle(const ParticlePreset& p_preset) {
    // The opaque preset is resolved to the backend's own form here, so callers never handle engine
    // types.
    return base::makeOwned<ParticleNode>(EnginePreset::of(p_preset));
}

void RenderSystem::update(int p_milliseconds) {
    if (m_live) m_update.dispatch(p_milliseconds);
}

}  // namespace core
