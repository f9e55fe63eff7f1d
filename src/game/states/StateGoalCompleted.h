// The goal-completed show at the end of a battle in which a goal was done: the
// board's tiles jump for 880 ms, and the battle's end waits for it. One show
// however many goals were done.
#pragma once

#include "base/Signal.h"
#include "core/AbstractClass.h"

namespace core {
class SoundsSystem;
}

namespace game {

struct GraphicContainers;
class iPlayerInput;

class StateGoalCompleted : public core::AbstractClass {
public:
    static constexpr int SHOW_MS = 880;
    static constexpr const char* SOUND = "sfx_ui_good_job_kids_01";

    StateGoalCompleted(GraphicContainers* p_containers, iPlayerInput& p_input, core::SoundsSystem* p_sounds);

    // A goal was done since the last show.
    bool play() const { return m_play; }
    void setPlay(bool p_play) { m_play = p_play; }
    // Milliseconds left of the running show; 0 when none runs.
    int playing() const { return m_playing; }
    void setPlaying(int p_ms) { m_playing = p_ms; }

    void onTick(int p_milliseconds);
    // Starts the show when one is due.
    void process();

    base::Signal<> signalOnGoalCompleted;

private:
    bool m_play = false;
    int m_playing = 0;
    GraphicContainers* m_containers;
    iPlayerInput* m_playerInput;
    core::SoundsSystem* m_soundsSystem;
};

}  // namespace game
