#include "core/render/RenderSystem.h"

#include "core/Debug.h"
#include "core/render/ostrel/AnimationOstrel.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "core/render/ostrel/SpriteOstrel.h"
#include "core/render/ostrel/TextOstrel.h"

namespace core {

void RenderSystem::init() { m_live = true; }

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

// Skeletal clips and emitters of this backend join with the clip and particle
// layers; until then the factory makes none and says so.
base::Owned<iPuppet> RenderSystem::createPuppet() {
    Debug::warning("[Rend] skeletal clips are not available in this build");
    return nullptr;
}

base::Owned<iParticle> RenderSystem::createParticle(const ostrel::ParticlePreset&) {
    Debug::warning("[Rend] particle emitters are not available in this build");
    return nullptr;
}

void RenderSystem::update(int p_milliseconds) {
    if (m_live) m_update.dispatch(p_milliseconds);
}

}  // namespace core
