/*
 * Hangs four empty sprites in the container and requests their pictures at construction, then
 * fills and arranges them in handleOnLoaded. The layout is measured from the pictures, so it has
 * to wait for them.
 */
#include "gui/ImageFrame.h"

#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

ImageFrame::ImageFrame(core::iGuiModules* p_modules) : DynamicContainer(p_modules) {
    if (core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr) {
        for (base::Owned<core::iSprite>* side : {&m_top, &m_left, &m_right, &m_bottom}) {
            *side = render->createSprite();
            (*side)->initialize(std::nullopt);
            (*side)->addToContainer(m_container.get());
        }
    }
    for (const char* path : PATHS) core::GfxLoader::load(path);
}

void ImageFrame::handleOnLoaded() {
    if (!m_top) return;
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    const std::array<core::iSprite*, 4> sides = {m_top.get(), m_left.get(), m_right.get(), m_bottom.get()};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // A picture that failed to load leaves its side empty, and the others are still laid out.
        if (core::TexturePtr texture = core::GfxLoader::getTexture(PATHS[i])) sides[i]->setTextureDirect(texture);
        sides[i]->setScale(scale, scale);
    }
    // The sides stand outside the top's width; top and bottom are flush with
    // the sides' ends.
    const double sideHeight = m_left->height();
    // With a 200 by 20 top and 20 by 300 sides, the top goes to y = -150 + 10 = -140 and the left
    // side to x = -100 - 10 = -110.
    m_top->setPosition(0, -sideHeight / 2 + m_top->height() / 2.0);
    m_left->setPosition(-m_top->width() / 2.0 - m_left->width() / 2.0, 0);
    m_right->setPosition(m_top->width() / 2.0 + m_right->width() / 2.0, 0);
    m_bottom->setPosition(0, sideHeight / 2 - m_bottom->height() / 2.0);
}

void ImageFrame::_destroy() {
    // Gives back the four pictures requested by the constructor.
    for (const char* path : PATHS) core::GfxLoader::disposeTexture(path);
    m_top = nullptr;
    m_left = nullptr;
    m_right = nullptr;
    m_bottom = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
