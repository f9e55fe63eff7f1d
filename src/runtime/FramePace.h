// Whether the screen rests: the map or a level stands open and waits for the
// player, and nothing on it moves but its idle loops (a patient breathing, a
// button pulsing, a germ bobbing). The game tells it every tick. Once no input
// has come for a few seconds as well, a device may show such a screen at a
// lower frame rate; every frame still carries its real milliseconds.
#pragma once

namespace runtime {

class FramePace {
public:
    static void setResting(bool p_resting) { s_resting = p_resting; }
    static bool resting() { return s_resting; }

private:
    static inline bool s_resting = false;
};

}  // namespace runtime
