/*
 * Shows one language as a toggle button and carries out the switch when it is tapped. The button
 * is made in the constructor, and the row can be bound to another entry at any later time. A tap
 * loads the texts, records the language in the progress, saves the settings and only then signals
 * the row's index.
 */
#include "gui/popups/LanguagesElement.h"

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "game/progress/Progress.h"

namespace gui {

LanguagesElement::LanguagesElement(core::iGuiModules* p_modules, double p_width, double p_height)
    : QMGuiElement(p_modules, p_width, p_height) {
    m_button = addButton("language", FACE);
    m_button->addFaceSelected(FACE_SELECTED);
    const double scale =
        m_modules != nullptr && m_modules->screen() != nullptr ? m_modules->screen()->buttonsScale() : 1;
    m_button->setFaceScale(scale, scale);
    m_button->setLabel();
    m_button->setFontSize(CAPTION_FONT_SIZE);
    m_button->setToggle(true);
    m_button->setSelected(false);
    m_button->setPosition(p_width / 2, p_height / 2);
    m_button->signalOnMouseClick.add(this, &LanguagesElement::onClick);
}

void LanguagesElement::setData(const LanguageEntry& p_entry) {
    m_code = p_entry.code;
    m_index = p_entry.index;
    if (m_button == nullptr) return;
    // The names stand as they are, in every language.
    m_button->setText(p_entry.name);
    m_button->setSelected(p_entry.selected);
}

void LanguagesElement::onClick(core::Button* p_button) {
    // The toggle has flipped already: off means this was the current language.
    if (!p_button->selected()) {
        // Tapping the current language would switch its mark off, so the mark is put back and
        // nothing is loaded or signalled.
        p_button->setSelected(true);
        return;
    }
    GuiRequirements* bag = modules();
    if (bag == nullptr) return;
    const int index = m_index;
    if (core::LocalizationSystem* texts = bag->localizationSystem()) {
        texts->load(texts, &core::LocalizationSystem::onChangeLanguage, m_code);
    }
    if (bag->progress() != nullptr) bag->progress()->setLang(m_code);
    bag->saveSettings();
    // The index was copied before the switch, and a row destroyed during the calls above sends no
    // signal.
    if (!m_destroyed) signalOnBtnChangeLanguage.dispatch(index);
}

}  // namespace gui
