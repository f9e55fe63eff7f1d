/*
 * Plays the opening once in place of the looping dance; its end callback removes itself and brings
 * the dance back.
 */
#include "gui/components/WinScreenPuppet.h"

namespace gui {

void WinScreenPuppet::playOpenAnimation() {
    if (!m_puppet) return;
    m_puppet->addOnEndCallback(this, [this](core::iPuppet&) { onOpenEnd(); });
    m_puppet->setState(STATE_START, false);
}

void WinScreenPuppet::onOpenEnd() {
    if (!m_puppet) return;
    m_puppet->removeEndCallback();
    m_puppet->setState(STATE_IDLE, true);
}

}  // namespace gui
