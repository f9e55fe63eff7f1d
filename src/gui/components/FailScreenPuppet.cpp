/*
 * Switches the clip between a looping out-of-moves state and a sleep that runs once, whose end
 * callback starts the looping idle.
 */
#include "gui/components/FailScreenPuppet.h"

namespace gui {

void FailScreenPuppet::playOutOfMovesAnimation() {
    if (m_puppet) m_puppet->setState(STATE_OUT_OF_MOVES, true);
}

void FailScreenPuppet::playSleepAnimation() {
    if (!m_puppet) return;
    m_puppet->addOnEndCallback(this, [this](core::iPuppet&) { onSleepEnd(); });
    m_puppet->setState(STATE_SLEEP, false);
}

void FailScreenPuppet::onSleepEnd() {
    if (!m_puppet) return;
    // Removed before the idle starts, so this handler belongs to the sleep alone.
    m_puppet->removeEndCallback();
    m_puppet->setState(STATE_IDLE, true);
}

}  // namespace gui
