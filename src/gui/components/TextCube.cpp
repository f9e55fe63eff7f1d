/*
 * Shows a label over a cube picture that is loaded on demand. The label works from the start,
 * while the cube sprite stays without a picture until handleOnLoaded finds the texture.
 */
#include "gui/components/TextCube.h"

#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

TextCube::TextCube(core::iGuiModules* p_modules) : DynamicContainer(p_modules) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    // Requested before the render check, so the dispose in _destroy has a matching load even when
    // nothing is drawn.
    core::GfxLoader::load(CUBE);
    if (render == nullptr) return;
    m_cube = render->createSprite();
    m_cube->initialize(std::nullopt);
    const double scale = CUBE_SCALE * (m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1);
    m_cube->setScale(scale, scale);
    m_cube->addToContainer(m_container.get());
    m_label = base::makeOwned<core::Label>();
    m_label->init(0, 0, m_container.get(), "", render);
    m_label->setFontSize(FONT_SIZE);
    m_label->setColor(FontColor::TEXT_CUBE);
}

void TextCube::setText(const std::string& p_text) {
    if (!m_label) return;
    m_label->setText(p_text);
    // Worked out again for each text, since the size changes with it: a label 100 by 20 starts at
    // -50 and -10, plus the nudges.
    m_label->setPosition(-m_label->width() / 2.0 + TEXT_NUDGE_X, -m_label->height() / 2.0 + TEXT_NUDGE_Y);
}

void TextCube::handleOnLoaded() {
    if (!m_cube) return;
    if (core::TexturePtr texture = core::GfxLoader::getTexture(CUBE)) m_cube->setTextureDirect(texture);
}

void TextCube::_destroy() {
    core::GfxLoader::disposeTexture(CUBE);
    m_label = nullptr;
    m_cube = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
