// The clock of a run that steps its game on a fixed tick, as the solver does:
// each frame moves the milliseconds on by one step, whatever the wall clock
// did meanwhile, so the same run plays the same game and prints the same lines
// on any machine at any load. Epoch seconds stay the wall clock's.
#pragma once

#include "runtime/Device.h"

namespace runtime {

class FixedStepClock : public iClock {
public:
    // One tick at 60 frames a second in whole milliseconds: the application
    // timer then gives exactly one tick of this length each frame.
    static constexpr double TICK_MS = 17;

    explicit FixedStepClock(const iClock& p_wall, double p_stepMilliseconds = TICK_MS)
        : m_wall(p_wall), m_step(p_stepMilliseconds) {}

    double epochSeconds() const override { return m_wall.epochSeconds(); }
    double milliseconds() const override { return m_milliseconds; }

    // The next frame; gives its length.
    double step() {
        m_milliseconds += m_step;
        return m_step;
    }

private:
    const iClock& m_wall;
    double m_step;
    double m_milliseconds = 0;
};

}  // namespace runtime
