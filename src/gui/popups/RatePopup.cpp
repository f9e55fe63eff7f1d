/*
 * Lays out two buttons as mirror images around the panel's middle and connects their clicks.
 * _init() builds them without captions; localize() fills in the texts and can run again.
 */
#include "gui/popups/RatePopup.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/utils/SystemUtil.h"
#include "gui/popups/PanelSize.h"

namespace gui {

void RatePopup::_init() {
    setPanelProportion(HEIGHT_FACTOR);
    Popup::_init();
    if (!m_panelContainer) return;
    m_rate = makeButton(RATE, RATE_FACE, -1);
    m_rate->signalOnMouseClick.add(this, &RatePopup::onRate);
    m_later = makeButton(LATER, LATER_FACE, 1);
    m_later->signalOnMouseClick.add(this, &RatePopup::onLater);
}

core::Button* RatePopup::makeButton(const char* p_name, const char* p_face, double p_side) {
    core::Button* button = addButton(p_name, p_face, m_panelContainer.get());
    double scale = m_modules->screen() != nullptr ? m_modules->screen()->buttonsScale() : 1;
    button->setFaceScale(scale, scale);
    // Two long buttons side by side fit a default panel only a little narrowed,
    // each in its half of the frame's inside.
    const double room = m_popupWidth / 2.0 - PanelSize::FRAME_INSET - BUTTON_GAP / 2;
    // A button 160 wide with room for 120 has its scale multiplied by 0.75.
    if (button->width() > room && button->width() > 0) {
        scale *= room / button->width();
        button->setFaceScale(scale, scale);
    }
    // BUTTON_X is the ceiling: a button 120 wide is centred at 5 + 60 = 65, which leaves the gap
    // of 10 between the two.
    const double x = std::min(BUTTON_X, BUTTON_GAP / 2 + button->width() / 2);
    button->setLabel();
    button->setFontSize(CAPTION_FONT_SIZE);
    button->setPosition(p_side * x, base::truncate(m_popupHeight / 2.0 - BUTTONS_BOTTOM));
    return button;
}

void RatePopup::localize() {
    // Both buttons are null until _init() has built them, and stay so without a panel.
    if (m_rate == nullptr || m_later == nullptr) return;
    setTitle(core::LocalizationSystem::trans(TITLE), PanelSize::titleWrap(m_popupWidth));
    // RATE and LATER serve as button names as well as text keys, so changing one changes both
    // uses.
    m_rate->setText(core::LocalizationSystem::trans(RATE));
    m_later->setText(core::LocalizationSystem::trans(LATER));
}

void RatePopup::onRate() { core::SystemUtil::openRate(); }

void RatePopup::onLater() { signalOnBtnLater.dispatch(); }

}  // namespace gui
