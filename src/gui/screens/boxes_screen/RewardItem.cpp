#include "gui/screens/boxes_screen/RewardItem.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

RewardItem::RewardItem(GuiRequirements* p_modules, const std::string& p_texture) {
    core::iRenderSystem* render = p_modules != nullptr ? p_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    const double scale = ICON_SCALE * p_modules->screen()->assetsScale();
    m_container = render->createContainer();
    m_icon = render->createSprite();
    m_icon->initialize(p_texture);
    m_icon->setScale(scale, scale);
    // The icon's left edge stands on the item's origin.
    m_icon->setPosition(m_icon->width() / 2.0, 0);
    m_icon->addToContainer(m_container.get());
    m_label = base::makeOwned<core::Label>();
    m_label->init(0, 0, m_container.get(), EMPTY_COUNT, render);
    m_label->setFontSize(COUNT_FONT_SIZE);
    m_label->setFontColor(1, 1, 1);
    setText(EMPTY_COUNT);
}

void RewardItem::setPosition(double p_x, double p_y) {
    if (m_container) m_container->setPosition(p_x, p_y);
}

void RewardItem::setText(const std::string& p_text) {
    if (!m_label || !m_icon) return;
    m_label->setText(p_text);
    m_label->setPosition(m_icon->width() + COUNT_GAP, -m_label->height() / 2.0);
}

void RewardItem::setVisible(bool p_visible) {
    if (m_container) m_container->setVisible(p_visible);
}

bool RewardItem::visible() const { return m_container && m_container->visible(); }

void RewardItem::addToContainer(core::iDisplayObject* p_container) {
    if (m_container && p_container != nullptr) p_container->add(m_container.get());
}

void RewardItem::_destroy() {
    m_label = nullptr;
    m_icon = nullptr;
    m_container = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
