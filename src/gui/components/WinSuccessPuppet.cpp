/*
 * Remembers a start asked for before the clip is built, which onBuilt() then repeats; the clip's
 * end goes out as signalAnimationEnd.
 */
#include "gui/components/WinSuccessPuppet.h"

namespace gui {

void WinSuccessPuppet::start() {
    m_startAsked = true;
    if (!built() || !m_puppet) return;
    m_puppet->addOnEndCallback(this, [this](core::iPuppet&) { onEnd(); });
    m_puppet->setState(STATE_IDLE, false);
    m_puppet->playAnimation();
}

void WinSuccessPuppet::onBuilt() {
    if (m_startAsked) start();
}

void WinSuccessPuppet::onEnd() { signalAnimationEnd.dispatch(); }

}  // namespace gui
