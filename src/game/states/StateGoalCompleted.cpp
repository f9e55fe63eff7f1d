/*
 * Runs a timed show: process() starts it when m_play is set and no time is left running, and
 * onTick() counts it down and clears the flag.
 */
#include "game/states/StateGoalCompleted.h"

#include "core/SoundsSystem.h"
#include "game/GraphicContainers.h"
#include "game/grid/GridOperations.h"
#include "game/iPlayerInput.h"

namespace game {

StateGoalCompleted::StateGoalCompleted(GraphicContainers* p_containers, iPlayerInput& p_input,
                                       core::SoundsSystem* p_sounds)
    : m_containers(p_containers), m_playerInput(&p_input), m_soundsSystem(p_sounds) {}

void StateGoalCompleted::onTick(int p_milliseconds) {
    if (m_playing <= 0) return;
    m_playing -= p_milliseconds;
    if (m_playing <= 0) {
        // process() tests for exactly 0, so an overshoot such as 380 - 500 = -120 is set back.
        m_playing = 0;
        m_play = false;
    }
}

void StateGoalCompleted::process() {
    if (!m_play || m_playing != 0) return;
    signalOnGoalCompleted.dispatch();
    // A receiver of the signal may have destroyed this state.
    if (isDestroyed()) return;
    if (m_soundsSystem != nullptr) m_soundsSystem->playFx(SOUND);
    if (m_containers != nullptr) m_containers->hideBlack();
    GridOperations board(m_playerInput->grid());
    board.setAlpha(1, 0);
    board.playGoalCompletedAnimation();
    m_playing = SHOW_MS;
}

}  // namespace game
