/*
 * Builds the clip straight away if its page is loaded, and otherwise requests the page and builds
 * on the loader's report.
 */
#include "gui/components/PowerUpPuppet.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

PowerUpPuppet::PowerUpPuppet(core::iGuiModules* p_modules, const ClipSource& p_source, std::string p_typeName)
    : DynamicContainer(p_modules), m_source(p_source), m_typeName(std::move(p_typeName)) {
    // Made before the page check, because an immediate build needs the puppet.
    if (core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr) {
        m_puppet = render->createPuppet();
        m_puppet->addToContainer(m_container.get());
    }
    if (m_source.loadedPage(false)) {
        // handleOnLoaded is final here, so this call from the constructor builds.
        doHandleOnLoaded();
        return;
    }
    // Marks the request as this icon's own, which is what later lets _destroy unload the page.
    m_ownsPage = true;
    core::GfxLoader::loadAnimationGfx(m_source.pageName());
}

void PowerUpPuppet::handleOnLoaded() {
    if (!m_puppet) return;
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    m_source.build(*m_puppet, m_source.loadedPage(), STATE_IDLE, true, true, scale);
    // Set before the signal, so listeners already see built() as true.
    m_built = true;
    signalOnBuilt.dispatch();
}

void PowerUpPuppet::_destroy() {
    if (m_ownsPage) core::GfxLoader::unLoadAnimationGfx(m_source.pageName());
    m_puppet = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
