/*
 * Prints start and end marks with times from the given clock: start stores the time under a name,
 * and end looks it up to print the difference. Both return at once while enabled is false, but
 * print works regardless. Without a clock the time reads 0.
 */
#include "core/Duration.h"

#include "base/Numbers.h"
#include "core/AppTimer.h"
#include "core/Debug.h"
#include "runtime/Device.h"

namespace core {

void Duration::init(runtime::iClock& p_clock) {
    s_clock = &p_clock;
    m_dict.clear();
}

void Duration::reset() {
    s_clock = nullptr;
    m_dict.clear();
    enabled = DEBUG;
}

double Duration::milliseconds() { return s_clock != nullptr ? s_clock->milliseconds() : 0; }

void Duration::start(const std::string& p_name) {
    if (!enabled) return;
    const double now = milliseconds();
    m_dict[p_name] = now;
    Debug::trace(std::to_string(AppTimer::tick) + ": ---------------- START: " + p_name + " [ " +
                 base::numberToText(now) + " ]");
}

void Duration::end(const std::string& p_name) {
    if (!enabled) return;
    const double now = milliseconds();
    const auto it = m_dict.find(p_name);
    // An end without a start takes the present as its beginning and prints a duration of 0. The
    // entry is not removed, so a second end measures from the same start.
    const double began = it != m_dict.end() ? it->second : now;
    Debug::trace(std::to_string(AppTimer::tick) + ": ---------------- END: " + p_name + " ( [ " +
                 base::numberToText(now) + " ], duration = " + base::numberToText(now - began) + "ms )");
}

void Duration::print(const std::string& p_name) {
    Debug::trace(std::to_string(AppTimer::tick) + ": " + p_name + " [ " + base::numberToText(milliseconds()) + " ]");
}

}  // namespace core
