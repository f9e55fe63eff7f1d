/*
 * Puts a scaled resource icon in the item's container and places the count just right of it, using
 * the icon's own width.
 */
#include "gui/screens/boxes_screen/RewardItem.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

RewardItem::RewardItem(GuiRequirements* p_modules, const std::string& p_texture) : CountedItem(p_modules) {
    if (!m_container) return;
    // Dereferenced without a check because a container exists only if the render system did.
    core::iRenderSystem& render = *p_modules->renderSystem();
    // An assets scale of 2 gives 0.75 * 2 = 1.5.
    const double scale = ICON_SCALE * p_modules->screen()->assetsScale();
    m_icon = render.createSprite();
    m_icon->initialize(p_texture);
    m_icon->setScale(scale, scale);
    // The icon's left edge stands on the item's origin.
    m_icon->setPosition(m_icon->width() / 2.0, 0);
    m_icon->addToContainer(m_container.get());
    // An icon 40 wide puts the count's left edge at 44.
    addCount(render, m_icon->width() + COUNT_GAP);
}

void RewardItem::_destroy() {
    // The icon goes before the container it was added to, which the base class releases.
    m_icon = nullptr;
    CountedItem::_destroy();
}

}  // namespace gui
