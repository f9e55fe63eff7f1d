/*
 * Makes an empty puppet and asks for its page at construction, then fills the puppet when the
 * loader reports. The page request and its release are paired across constructor and _destroy.
 */
#include "gui/components/DeferredPuppet.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

DeferredPuppet::DeferredPuppet(core::iGuiModules* p_modules, const ClipSource& p_source, std::string p_firstState,
                               bool p_loop, bool p_play, double p_scale)
    : DynamicContainer(p_modules),
      m_source(p_source),
      m_firstState(std::move(p_firstState)),
      m_loop(p_loop),
      m_play(p_play),
      m_scale(p_scale) {
    // Without a render system m_puppet stays null, and the later steps skip it.
    if (core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr) {
        m_puppet = render->createPuppet();
        m_puppet->addToContainer(m_container.get());
    }
    core::GfxLoader::loadAnimationGfx(m_source.pageName());
}

void DeferredPuppet::handleOnLoaded() {
    if (!m_puppet) return;
    const double artScale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    // An assets scale of 2 and an m_scale of 0.5 build the clip at 1.
    m_source.build(*m_puppet, m_source.loadedPage(), m_firstState, m_loop, m_play, artScale * m_scale);
    // Set before onBuilt, so an override already sees built() as true.
    m_built = true;
    onBuilt();
}

void DeferredPuppet::play() {
    if (m_puppet) m_puppet->playAnimation();
}

void DeferredPuppet::_destroy() {
    core::GfxLoader::unLoadAnimationGfx(m_source.pageName());
    // Only a built clip has data to dispose of, and this must happen while the puppet still
    // exists.
    if (m_puppet && m_built) m_puppet->disposeResources();
    m_puppet = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
