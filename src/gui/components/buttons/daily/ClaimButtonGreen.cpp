/*
 * Hangs the video sign on the button's face in _init(), and places it with the caption once
 * loading has given it a width.
 */
#include "gui/components/buttons/daily/ClaimButtonGreen.h"

namespace gui {

void ClaimButtonGreen::_init() {
    ClaimButton::_init();
    if (m_button == nullptr) return;
    auto sign = base::makeOwned<VideoIcon>(modules());
    sign->init();
    sign->addToContainer(m_button->faceContainer());
    m_sign = addElement(std::move(sign));
}

void ClaimButtonGreen::handleOnLoaded() {
    if (m_button == nullptr || m_sign == nullptr || !m_sign->loaded()) return;
    const double left = -m_button->faceWidth() / 2.0;
    m_sign->setPosition(left + SIGN_INSET, 0);
    // A sign 40 wide shifts the caption by 20 + 2 = 22.
    m_button->setLabelOffsetX(static_cast<int>(m_sign->width() / 2 + CAPTION_GAP));
    m_button->setLabelOffsetY(-CAPTION_RAISE);
}

}  // namespace gui
