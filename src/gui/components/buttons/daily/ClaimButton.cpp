/*
 * Keeps the look handed in by the subclass and builds the button from it in _init(); the caption's
 * text is set apart from that, in localize(). While there is no button, localize(), lock() and
 * unlock() do nothing.
 */
#include "gui/components/buttons/daily/ClaimButton.h"

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"

namespace gui {

ClaimButton::ClaimButton(GuiRequirements* p_modules, std::string p_face, std::string p_textKey, double p_fontSize,
                         double p_scale)
    : DynamicContainer(p_modules),
      m_scale(p_scale),
      m_face(std::move(p_face)),
      m_textKey(std::move(p_textKey)),
      m_fontSize(p_fontSize) {}

void ClaimButton::_init() {
    DynamicContainer::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    m_button = addButton("claim", m_face, container());
    const double art = bag->screen()->assetsScale();
    m_button->setFaceScale(art, art);
    m_button->setLabel();
    m_button->setFontSize(m_fontSize);
    m_button->signalOnMouseClick.add(this, &ClaimButton::onClick);
    m_button->setEnabled(true);
    // Scales the whole container, face and caption together; width() and height() multiply by the
    // same factor to match.
    setScale(m_scale, m_scale);
}

void ClaimButton::localize() {
    if (m_button != nullptr) m_button->setText(core::LocalizationSystem::trans(m_textKey));
}

void ClaimButton::lock() {
    if (m_button != nullptr) m_button->setEnabled(false);
}

void ClaimButton::unlock() {
    if (m_button != nullptr) m_button->setEnabled(true);
}

}  // namespace gui
