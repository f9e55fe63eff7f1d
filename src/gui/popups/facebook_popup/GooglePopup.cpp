/*
 * Sizes a small popup from the screen's height and sets its translated title.
 */
#include "gui/popups/facebook_popup/GooglePopup.h"

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"

namespace gui {

void GooglePopup::_init() {
    if (const core::CoreScreen* screen = m_modules != nullptr ? m_modules->screen() : nullptr) {
        m_popupWidth = base::truncate((screen->appHeight() - PANEL_MARGIN) * screen->guiScale() / PANEL_RATIO);
        // The height follows from the width, not from the screen: 400 wide gives 480 high.
        m_popupHeight = base::truncate(m_popupWidth * HEIGHT_RATIO);
    }
    Popup::_init();
}

void GooglePopup::localize() { setTitle(core::LocalizationSystem::trans(TITLE)); }

}  // namespace gui
