/*
 * Shows a fixed set of languages through a small pool of reused rows in a draggable container.
 * Init collects the entries, builds the rows and the drag controller, and binds the rows before
 * showing them. Mouse and update calls go to the controller, whose signals lead back to the
 * rebinding step. A row that has switched the language reports its index, which moves the selected
 * mark in the entries and rebinds the rows.
 */
#include "gui/popups/LanguagesPopup.h"

#include <cstdlib>

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/render/Viewport.h"
#include "core/render/iRenderSystem.h"
#include "game/progress/Progress.h"
#include "gui/popups/PanelSize.h"

namespace gui {

namespace {

// The index identifies the language and is not its place in the list: the second entry has index
// 3.
struct Language {
    int index;
    const char* code;
    const char* name;
};

// The languages the player may choose, each named in its own words.
constexpr std::array<Language, 3> LANGUAGES = {{{0, "EN", "English"}, {3, "ES", "Espanol"}, {4, "SK", "Slovensky"}}};

}  // namespace

void LanguagesPopup::_init() {
    std::string current;
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->progress() != nullptr) {
        current = base::json::text(bag->progress()->settings(), "lang");
    }
    for (const Language& language : LANGUAGES) {
        // The comparison is exact, including case; if no code matches, no row starts out selected.
        m_languages.push_back({language.index, language.code, language.name, current == language.code});
    }

    setPanelProportion(HEIGHT_FACTOR);
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;

    m_rowsContainer = render->createContainer();
    m_rowsContainer->setVisible(false);
    m_rowsContainer->setPosition(-m_popupWidth / 2.0, -m_popupHeight / 2.0 + ROWS_TOP);
    m_panelContainer->add(m_rowsContainer.get());
    m_dragContainer = render->createContainer();
    m_rowsContainer->add(m_dragContainer.get());

    // Seven rows are needed for a window of five and a half: scrolled by 60, it covers 60 to 445,
    // which touches rows 0 to 6, while six rows would end at 420.
    for (int k = 0; k < POOL; ++k) {
        auto row = base::makeOwned<LanguagesElement>(m_modules, m_popupWidth, ROW_HEIGHT);
        row->addToContainer(m_dragContainer.get());
        row->show(0, k * ROW_HEIGHT);
        row->signalOnBtnChangeLanguage.add(this, &LanguagesPopup::onChangeLanguage);
        m_rows.push_back(addElement(std::move(row)));
    }

    const int content = static_cast<int>(m_languages.size()) * ROW_HEIGHT;
    m_drag = base::makeOwned<DragController>(m_dragContainer.get(), 0, content, core::mainViewport(), WINDOW,
                                             DragController::DRAG_VERTICAL);
    m_drag->setMax(content);
    m_drag->onDragging.add(this, &LanguagesPopup::onDrag);
    m_drag->onUpdating.add(this, &LanguagesPopup::onDrag);

    clipToPanelBand(*m_dragContainer, -m_popupHeight / 2.0 + ROWS_TOP - MASK_RAISE, WINDOW - MASK_RAISE);
    // Must be forced: the first index already is 0, so a dragging call would return early and
    // leave the rows unbound.
    invalidate(false);
    m_rowsContainer->setVisible(true);
}

void LanguagesPopup::invalidate(bool p_dragging) {
    if (!m_dragContainer) return;
    // With the container at y -75 the first entry is 75 / 70 = 1. Of three languages, the first
    // two rows then show entries 1 and 2 at 70 and 140, and the other five rows are hidden.
    const int first = std::abs(base::truncate(m_dragContainer->y())) / ROW_HEIGHT;
    if (first == m_firstIndex && p_dragging) return;
    m_firstIndex = first;
    for (int k = 0; k < static_cast<int>(m_rows.size()); ++k) {
        const std::size_t entry = static_cast<std::size_t>(first + k);
        LanguagesElement* row = m_rows[static_cast<std::size_t>(k)];
        if (entry >= m_languages.size()) {
            row->setVisible(false);
            continue;
        }
        row->setVisible(true);
        row->setData(m_languages[entry]);
        // The place follows the entry, not the pool slot, so a reused row lands where its entry
        // belongs in the moving container.
        row->show(0, static_cast<double>(entry) * ROW_HEIGHT);
    }
}

void LanguagesPopup::onChangeLanguage(int p_index) {
    for (LanguageEntry& entry : m_languages) entry.selected = entry.index == p_index;
    // Forced, since the list has not moved; rebinding also clears the mark on the previously
    // selected row.
    invalidate(false);
}

void LanguagesPopup::onMouseDown(double, double p_y) {
    if (m_active && m_drag) m_drag->onMouseDown(p_y);
}

void LanguagesPopup::onMouseMove(double p_x, double p_y) {
    if (m_active && m_drag) m_drag->onMouseMove(p_x, p_y);
}

void LanguagesPopup::onMouseUp(double, double) {
    if (m_active && m_drag) m_drag->onMouseUp();
}

void LanguagesPopup::onUpdate(int p_milliseconds) {
    Popup::onUpdate(p_milliseconds);
    // Unlike the mouse handlers this does not depend on the active flag, so the controller keeps
    // getting time while the popup takes no input.
    if (m_drag) m_drag->onUpdate(p_milliseconds);
}

void LanguagesPopup::localize() {
    setTitle(core::LocalizationSystem::trans(TITLE), PanelSize::titleWrap(m_popupWidth));
}

void LanguagesPopup::_destroy() {
    // The rows hang in the drag container.
    destroyChildren();
    // The controller was given a plain pointer to the drag container, so it goes before it.
    m_drag = nullptr;
    m_dragContainer = nullptr;
    m_rowsContainer = nullptr;
    Popup::_destroy();
}

}  // namespace gui
