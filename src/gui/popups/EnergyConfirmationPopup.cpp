/*
 * Adds an energy icon and a left-aligned text to the panel that ConfirmationPopup builds; setText
 * places the text by the icon's width, so it does nothing until _init has made both.
 */
#include "gui/popups/EnergyConfirmationPopup.h"

#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

void EnergyConfirmationPopup::_init() {
    ConfirmationPopup::_init();
    if (!m_panelContainer) return;
    auto icon = base::makeOwned<core::EnergyIcon>(m_modules);
    icon->addToContainer(m_panelContainer.get());
    icon->setPosition(-m_popupWidth / 2.0 + icon->width() / 2 + ICON_LEFT, 0);
    m_icon = addElement(std::move(icon));
    m_text = base::makeOwned<core::Label>();
    m_text->init(0, 0, m_panelContainer.get(), "", m_modules->renderSystem());
    m_text->setFontSize(TEXT_FONT_SIZE);
    m_text->setColor(FontColor::TEXT);
    m_text->hAlignLeft();
    setText(PLACEHOLDER);
}

void EnergyConfirmationPopup::setText(const std::string& p_text) {
    if (!m_text || m_icon == nullptr) return;
    // A panel 400 wide with an icon of 80 wraps the text at 400 - 80 - 50 = 270.
    const int wrap = m_popupWidth - static_cast<int>(m_icon->width()) - TEXT_MARGIN;
    const int height = core::Label::setText(p_text, wrap, *m_text);
    m_text->setPosition(m_icon->x() + m_icon->width() / 2 + TEXT_GAP, -height / 2.0);
}

void EnergyConfirmationPopup::_destroy() {
    // The label stands on the base class's panel, so it is dropped before the base cleans up.
    m_text = nullptr;
    ConfirmationPopup::_destroy();
}

}  // namespace gui
