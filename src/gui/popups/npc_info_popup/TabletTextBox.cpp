/*
 * Hangs a title and a description under a separator line. Texts may be set before the line's
 * picture arrives: the width is 0 until then and the description stays unwrapped, and
 * handleOnLoaded() wraps the stored text again and places both labels.
 */
#include "gui/popups/npc_info_popup/TabletTextBox.h"

#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"
#include "gui/components/sprites/dynamic/TabletLine.h"

namespace gui {

TabletTextBox::TabletTextBox(core::iGuiModules* p_modules) : DynamicContainer(p_modules) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    // Without a renderer the line and labels stay null, which the other methods check for.
    if (render == nullptr) return;
    // Made after this box listens, so the line has its picture first.
    m_line = addElement(base::makeOwned<TabletLine>(m_modules));
    m_line->addToContainer(m_container.get());
    m_title = base::makeOwned<core::Label>();
    m_title->init(0, 0, m_container.get(), "", render);
    m_title->setFontSize(TITLE_FONT_SIZE);
    m_title->setColor(TITLE_COLOR);
    m_description = base::makeOwned<core::Label>();
    m_description->init(0, 0, m_container.get(), "", render);
    m_description->setFontSize(DESCRIPTION_FONT_SIZE);
    m_description->setColor(FontColor::TEXT);
    m_description->hAlignCenter();
}

void TabletTextBox::setTitle(const std::string& p_text) {
    if (m_title) m_title->setText(p_text);
}

void TabletTextBox::setDescription(const std::string& p_text) {
    m_descriptionText = p_text;
    wrapDescription();
}

double TabletTextBox::width() const { return m_line != nullptr && m_line->loaded() ? m_line->width() : 0; }

double TabletTextBox::height() const {
    if (!m_title || !m_description) return 0;
    // Counts from the line down: a title 15 high and a description 30 high give 4 + 15 + 4 + 30 =
    // 53.
    return GAP + m_title->height() + GAP + m_description->height();
}

void TabletTextBox::wrapDescription() {
    if (!m_description) return;
    const int wrap = static_cast<int>(width()) - WRAP_INSET;
    if (wrap > 0) {
        core::Label::setText(m_descriptionText, wrap, *m_description);
    } else {
        m_description->setText(m_descriptionText);
    }
}

void TabletTextBox::handleOnLoaded() {
    if (m_line == nullptr || !m_title || !m_description) return;
    // The line is centred on the box's origin; the texts hang below it.
    const double left = -width() / 2;
    m_title->setPosition(left, GAP);
    // Wrapping must come before the next step, which centres the description by its wrapped width.
    wrapDescription();
    m_description->setPosition(-m_description->width() / 2.0, GAP + m_title->height() + GAP);
}

void TabletTextBox::_destroy() {
    m_title = nullptr;
    m_description = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
