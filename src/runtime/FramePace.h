// Whether the screen rests: the map or a level stands open and waits for the
// player, and nothing on it moves but its idle loops (a patient breathing, a
// button pulsing, a germ bobbing). The game tells it every tick. Once no input
// has come for a few seconds as well, a device may show such a screen at a
// lower frame rate; every frame still carries its real milliseconds.
//
// And whether the game is starting: its start-up then goes a stage a tick, and
// a tick needs 17 whole milliseconds since the one before, so of frames
// 16.7 ms apart every third would carry none and hold the start-up back a
// frame. A device may space the frames of a start a tick apart.
#pragma once

namespace runtime {

class FramePace {
public:
    static void setResting(bool p_resting) { s_resting = p_resting; }
    static bool resting() { return s_resting; }
    static void setStarting(bool p_starting) { s_starting = p_starting; }
    static bool starting() { return s_starting; }

private:
    static inline bool s_resting = false;
    static inline bool s_starting = false;
};

}  // namespace runtime
