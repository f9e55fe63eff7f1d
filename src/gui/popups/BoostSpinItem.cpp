/*
 * Shows a single picture, centred in the face's box and scaled to the height that the selector
 * asks for.
 */
#include "gui/popups/BoostSpinItem.h"

#include "core/render/iRenderSystem.h"

namespace gui {

BoostSpinItem::BoostSpinItem(core::iGuiModules* p_modules, int p_width, int p_height)
    : QMGuiElement(p_modules, p_width, p_height) {
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return;
    m_icon = m_modules->renderSystem()->createSprite();
    m_icon->initialize(std::nullopt);
    m_icon->setPosition(p_width / 2.0, p_height / 2.0);
    m_icon->addToContainer(m_container.get());
}

void BoostSpinItem::show(const std::string& p_texture, double p_x, double p_y, double p_height) {
    setPosition(p_x, p_y);
    // An empty texture name still places the face but leaves the icon as it was.
    if (!m_icon || p_texture.empty()) return;
    m_icon->setTexture(p_texture);
    m_icon->setScale(1, 1);
    if (m_icon->height() > 0) {
        // The height is measured at scale 1: a picture 100 high shown 50 high gets 0.5 on both
        // axes, keeping its proportions.
        const double scale = p_height / m_icon->height();
        m_icon->setScale(scale, scale);
    }
}

void BoostSpinItem::disable() {
    if (m_icon) m_icon->setColor(DISABLED_TINT, DISABLED_TINT, DISABLED_TINT);
}

void BoostSpinItem::_destroy() {
    m_icon = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
