/*
 * Builds a container with a count label in it and keeps the label centred vertically on the item's
 * origin. A derived constructor adds its icon first and then calls addCount; later text changes go
 * through setText, which also places the label. Without a container or label the calls do nothing.
 */
#include "gui/screens/boxes_screen/CountedItem.h"

#include "core/render/iRenderSystem.h"

namespace gui {

CountedItem::CountedItem(GuiRequirements* p_modules) {
    core::iRenderSystem* render = p_modules != nullptr ? p_modules->renderSystem() : nullptr;
    // Null modules or a null render system leave the container empty, which derived constructors
    // test before going on.
    if (render != nullptr) m_container = render->createContainer();
}

void CountedItem::addCount(core::iRenderSystem& p_render, double p_countX) {
    m_countX = p_countX;
    m_label = base::makeOwned<core::Label>();
    m_label->init(0, 0, m_container.get(), EMPTY_COUNT, &p_render);
    m_label->setFontSize(COUNT_FONT_SIZE);
    m_label->setFontColor(1, 1, 1);
    // init has already set this text, but setText is what moves the label to m_countX, so the
    // column and font size must be set before it.
    setText(EMPTY_COUNT);
}

void CountedItem::setPosition(double p_x, double p_y) {
    if (m_container) m_container->setPosition(p_x, p_y);
}

void CountedItem::setText(const std::string& p_text) {
    if (!m_label) return;
    m_label->setText(p_text);
    // The height is read after the new text is in: a label 20 high is put at y -10.
    m_label->setPosition(m_countX, -m_label->height() / 2.0);
}

void CountedItem::setVisible(bool p_visible) {
    if (m_container) m_container->setVisible(p_visible);
}

bool CountedItem::visible() const { return m_container && m_container->visible(); }

void CountedItem::addToContainer(core::iDisplayObject* p_container) {
    if (m_container && p_container != nullptr) p_container->add(m_container.get());
}

void CountedItem::_destroy() {
    // The label hangs in the container, so it is released first.
    m_label = nullptr;
    m_container = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
