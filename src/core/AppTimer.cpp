/*
 * Turns frame calls into logic ticks by comparing the clock with the time of the last tick; init()
 * must first make the signal and start() take the first time.
 */
#include "core/AppTimer.h"

#include "base/Numbers.h"
#include "runtime/Device.h"

namespace core {

void AppTimer::init() {
    tick = 0;
    m_paused = true;
    m_onTick = std::make_shared<base::Signal<int>>();
}

void AppTimer::start() {
    m_paused = false;
    m_previousTime = base::truncate64(m_clock.milliseconds());
}

void AppTimer::stop() { m_paused = true; }

base::Signal<int>& AppTimer::s_onTick() {
    if (!m_onTick) throw base::DeadHandle("AppTimer used after destroy");
    return *m_onTick;
}

void AppTimer::update() {
    if (m_paused || !m_onTick || isDestroyed()) return;
    const std::int64_t now = base::truncate64(m_clock.milliseconds());
    std::int64_t elapsed = now - m_previousTime;
    if (elapsed > MAX_TICK_MS) elapsed = MAX_TICK_MS;
    // Whole milliseconds against 16.67: a tick needs 17.
    if (static_cast<double>(elapsed) < PERIOD) return;
    ++tick;
    const std::shared_ptr<base::Signal<int>> signal = m_onTick;
    signal->dispatch(static_cast<int>(elapsed));
    // Keeps the time read before the dispatch, so milliseconds spent in the listeners count
    // towards the next tick, while whatever the cap cut off is dropped.
    m_previousTime = now;
}

void AppTimer::_destroy() {
    if (m_onTick) m_onTick->removeAll();
    m_onTick.reset();
    m_paused = true;
    base::Object::_destroy();
}

}  // namespace core
