/*
 * Makes a sprite without a picture, asks the loader for the texture by path, and fills the sprite
 * in when handleOnLoaded runs. The same path is used to load, to fetch and to dispose, so it has
 * to stay unchanged for the sprite's whole life.
 */
#include "gui/components/DynamicSprite.h"

#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

DynamicSprite::DynamicSprite(core::iGuiModules* p_modules, const std::string& p_textureName)
    : DynamicContainer(p_modules), m_textureName(p_textureName) {
    if (core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr) {
        m_sprite = render->createSprite();
        m_sprite->initialize(std::nullopt);
        m_sprite->addToContainer(m_container.get());
    }
    // Asked for even without a render system, which pairs with the dispose that _destroy makes in
    // either case.
    core::GfxLoader::load(path());
}

void DynamicSprite::handleOnLoaded() {
    if (m_sprite) {
        if (core::TexturePtr texture = core::GfxLoader::getTexture(path())) m_sprite->setTextureDirect(texture);
        const double scale =
            m_modules != nullptr && m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
        // The art scale is first applied here, so a size read earlier is not the final one.
        m_sprite->setScale(scale, scale);
    }
    // Set even when the loader returned no texture, so loaded() means that the loader has
    // reported, not that a picture is showing.
    m_loaded = true;
}

double DynamicSprite::width() const {
    if (!m_loaded) core::Debug::warning("Trying to read property width of unloaded DynamicSprite!");
    return m_sprite ? m_sprite->width() : 0;
}

double DynamicSprite::height() const {
    if (!m_loaded) core::Debug::warning("Trying to read property height of unloaded DynamicSprite!");
    return m_sprite ? m_sprite->height() : 0;
}

void DynamicSprite::setVisible(bool p_visible) {
    if (m_sprite) m_sprite->setVisible(p_visible);
}

void DynamicSprite::_destroy() {
    core::GfxLoader::disposeTexture(path());
    m_sprite = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
