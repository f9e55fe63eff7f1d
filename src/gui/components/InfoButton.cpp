/*
 * Wraps a single two-faced button and passes its clicks on, together with the definition the owner
 * has set.
 */
#include "gui/components/InfoButton.h"

#include "core/render/CoreScreen.h"

namespace gui {

InfoButton::InfoButton(core::iGuiModules* p_modules) : QMGuiElement(p_modules) {
    m_button = addButton("info", FACE);
    m_button->addFaceSelected(FACE_SELECTED);
    // Uses the screen's art scale, or 1 without a screen; a later setFaceScale replaces this value
    // instead of multiplying it.
    setFaceScale(m_modules != nullptr && m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1);
    m_button->signalOnMouseClick.add(this, &InfoButton::onClick);
}

void InfoButton::setSelected(bool p_selected) {
    if (m_button != nullptr) m_button->setSelected(p_selected);
}

void InfoButton::setFaceScale(double p_scale) {
    if (m_button != nullptr) m_button->setFaceScale(p_scale, p_scale);
}

// The definition is null until setInfoDefinition is called, and an earlier click passes that null
// to the listeners.
void InfoButton::onClick() { signalOnMouseClick.dispatch(m_definition); }

}  // namespace gui
