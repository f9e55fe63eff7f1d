/*
 * Builds a locked level's picture in two layers: a screenshot sprite made straight from the render
 * system, and a frame element added after it. The constructor starts the screenshot's texture
 * loading, and handleOnLoaded puts that texture on the sprite. Without a render system there is no
 * sprite, and handleOnLoaded then does nothing.
 */
#include "gui/LockedLevelImageFrame.h"

#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

LockedLevelImageFrame::LockedLevelImageFrame(core::iGuiModules* p_modules) : DynamicContainer(p_modules) {
    if (core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr) {
        m_screenshot = render->createSprite();
        m_screenshot->initialize(std::nullopt);
        m_screenshot->addToContainer(m_container.get());
    }
    core::GfxLoader::load(SCREENSHOT);
    auto frame = base::makeOwned<ImageFrame>(p_modules);
    frame->addToContainer(m_container.get());
    frame->setPosition(0, 0);
    // addElement takes ownership of the frame, so m_frame only points at it and must not be
    // deleted here.
    m_frame = addElement(std::move(frame));
}

void LockedLevelImageFrame::handleOnLoaded() {
    if (!m_screenshot) return;
    // If the texture did not arrive, the sprite stays without one but is still scaled.
    if (core::TexturePtr texture = core::GfxLoader::getTexture(SCREENSHOT)) m_screenshot->setTextureDirect(texture);
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    m_screenshot->setScale(scale, scale);
}

void LockedLevelImageFrame::_destroy() {
    // Pairs with the load in the constructor.
    core::GfxLoader::disposeTexture(SCREENSHOT);
    m_screenshot = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
