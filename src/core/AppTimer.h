// The game's single source of logic ticks. The frame loop calls update() once a
// frame; the timer emits at most one tick a frame, nominally 60 a second, each
// carrying the milliseconds really passed since the last one (at most 1000).
// A tick needs 17 whole milliseconds, so exact 60 Hz frames give about 40 ticks
// a second (of 17 or 33 ms); per-tick game constants are tuned to that.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"

namespace runtime {
class iClock;
}

namespace core {

class AppTimer final : public base::Object {
public:
    static constexpr unsigned TICKS_RATE = 60;
    static constexpr double PERIOD = 1000.0 / TICKS_RATE;  // milliseconds
    static constexpr int MAX_TICK_MS = 1000;

    // Ticks since the last init, for diagnostics.
    static inline std::uint64_t tick = 0;

    explicit AppTimer(runtime::iClock& p_clock) : m_clock(p_clock) {}

    // Resets the tick count, pauses and makes a fresh signal.
    void init();
    void start();
    void stop();
    void update();
    bool paused() const { return m_paused; }

    // The tick's milliseconds. Empty after destroy.
    base::Signal<int>& s_onTick();

protected:
    void _destroy() override;

private:
    runtime::iClock& m_clock;
    std::int64_t m_previousTime = 0;
    bool m_paused = true;
    // Shared, so a listener that destroys the timer mid-dispatch leaves the walk whole.
    std::shared_ptr<base::Signal<int>> m_onTick;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::AppTimer", [] { tick = 0; }};
};

}  // namespace core
