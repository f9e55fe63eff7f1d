/*
 * Makes the container of a row item and a count label whose left edge the derived class supplies
 * through countX. The derived constructor adds its picture and then calls addCount. Without a
 * render system there is neither container nor label, and the calls do nothing.
 */
#include "gui/screens/boxes_screen/RewardRowItem.h"

#include "core/render/iRenderSystem.h"

namespace gui {

RewardRowItem::RewardRowItem(GuiRequirements* p_modules)
    : m_render(p_modules != nullptr ? p_modules->renderSystem() : nullptr) {
    if (m_render != nullptr) m_container = m_render->createContainer();
}

// Must be called from a derived constructor's body, not from this class's constructor: setText
// calls countX, which is pure virtual until the derived part is being constructed.
void RewardRowItem::addCount() {
    if (!m_container) return;
    m_label = base::makeOwned<core::Label>();
    m_label->init(0, 0, m_container.get(), EMPTY_COUNT, m_render);
    m_label->setFontSize(COUNT_FONT_SIZE);
    m_label->setFontColor(1, 1, 1);
    // Repeats the text given to init because setText is also what positions the label.
    setText(EMPTY_COUNT);
}

void RewardRowItem::setPosition(double p_x, double p_y) {
    if (m_container) m_container->setPosition(p_x, p_y);
}

void RewardRowItem::setText(const std::string& p_text) {
    if (!m_label) return;
    m_label->setText(p_text);
    // Asks for countX at each change and centres on the current height: a label 24 high gets y
    // -12.
    m_label->setPosition(countX(), -m_label->height() / 2.0);
}

void RewardRowItem::setVisible(bool p_visible) {
    if (m_container) m_container->setVisible(p_visible);
}

bool RewardRowItem::visible() const { return m_container && m_container->visible(); }

void RewardRowItem::addToContainer(core::iDisplayObject* p_container) {
    if (m_container && p_container != nullptr) p_container->add(m_container.get());
}

void RewardRowItem::_destroy() {
    // Released ahead of the container that is its parent.
    m_label = nullptr;
    m_container = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
