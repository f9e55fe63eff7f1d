#include "gui/screens/boxes_screen/RewardItem.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

RewardItem::RewardItem(GuiRequirements* p_modules, const std::string& p_texture) : RewardRowItem(p_modules) {
    if (!m_container) return;
    const double scale = ICON_SCALE * p_modules->screen()->assetsScale();
    m_icon = p_modules->renderSystem()->createSprite();
    m_icon->initialize(p_texture);
    m_icon->setScale(scale, scale);
    // The icon's left edge stands on the item's origin.
    m_icon->setPosition(m_icon->width() / 2.0, 0);
    m_icon->addToContainer(m_container.get());
    addCount();
}

void RewardItem::_destroy() {
    m_icon = nullptr;
    RewardRowItem::_destroy();
}

}  // namespace gui
