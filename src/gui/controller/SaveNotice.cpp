/*
 * Tells the player on the map about save data that was set aside and about progress that is not
 * being kept. onTick asks the session for both, waits until the map is up, and shows one notice at
 * a time in a single reused popup. Each of the two is told once, as its flag is never lowered
 * here.
 */
#include "gui/controller/SaveNotice.h"

#include "core/Debug.h"
#include "core/LocalizationSystem.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/iFlowHost.h"
#include "gui/popups/SaveNoticePopup.h"
#include "gui/screens/LoadingScreen.h"
#include "gui/screens/iMenuScreen.h"

namespace gui {

using runtime::SaveTrouble;

// Null stands for no trouble. show builds a string from its text, so null must not be passed on;
// onTick gets that far only with a real trouble.
const char* SaveNotice::textOf(SaveTrouble p_trouble) {
    switch (p_trouble) {
        case SaveTrouble::HeldElsewhere:
            return HELD_ELSEWHERE_TEXT;
        case SaveTrouble::CannotWrite:
            return CANNOT_WRITE_TEXT;
        case SaveTrouble::DiskFull:
            return DISK_FULL_TEXT;
        case SaveTrouble::None:
            break;
    }
    return nullptr;
}

bool SaveNotice::mapUp() const {
    // The map is there once the start-up has ended.
    const iMenuScreen* map = m_host.menuScreen();
    const LoadingScreen* loading = m_host.loadingScreen();
    // A run without graphics (the solver) has nobody to tell.
    return core::Switches::isGRAPHIC_ON && map != nullptr && map->active() && !map->playing_intro() &&
           !m_host.levelUnderway() && (loading == nullptr || !loading->active());
}

void SaveNotice::onTick() {
    // When both notices are due, the damage is told first and the other waits for a tick after the
    // popup has closed.
    if (m_popup != nullptr && m_popup->active()) return;
    const bool damageDue = !m_toldDamage && !core::Session::keptAside().empty();
    // Once told, the trouble counts as None, so a later change from one kind to another brings no
    // second notice.
    const SaveTrouble trouble = m_toldNotKept ? SaveTrouble::None : core::Session::saveTrouble();
    if ((!damageDue && trouble == SaveTrouble::None) || !mapUp()) return;
    if (damageDue) {
        m_toldDamage = true;
        show(DAMAGED_TITLE, DAMAGED_TEXT, core::Session::keptAside());
        return;
    }
    m_toldNotKept = true;
    show(NOT_KEPT_TITLE, textOf(trouble), core::Session::saveLocation());
}

void SaveNotice::show(const char* p_title, const char* p_text, const std::string& p_place) {
    if (m_host.modules() == nullptr) return;
    core::Debug::info(std::string("[GUIS] save notice ") + p_text);
    if (m_popup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_popup = m_host.makeElement<SaveNoticePopup>();
        m_popup->signalOnClose.add(this, &SaveNotice::onClose);
    }
    // Title and text are translation keys; the place is shown as it is.
    m_popup->showNotice(m_host.container(), core::LocalizationSystem::trans(p_title),
                        core::LocalizationSystem::trans(p_text), p_place);
}

// True means the key was used up here; false leaves it to the caller.
bool SaveNotice::onBackKey() {
    if (m_popup == nullptr || !m_popup->canBeClosed()) return false;
    m_popup->onBtnClose();
    return true;
}

void SaveNotice::onClose() {
    if (m_popup != nullptr) m_popup->hide();
}

}  // namespace gui
