/*
 * Keeps the animation time at which a hidden symbol showed again as an offset and subtracts it to
 * get the local time.
 */
#include "clip/TimelineClock.h"

#include <cmath>

#include "clip/ClipStructure.h"
#include "clip/Symbol.h"
#include "clip/Timeline.h"

namespace clip {

namespace {

constexpr double MILLIS_PER_SECOND = 1000;

}  // namespace

// The structure keeps ownership; the returned pointer is borrowed.
Symbol* Timeline::symbolAt(ClipStructure& p_structure, int p_index) {
    const auto& symbols = p_structure.symbols();
    if (p_index < 0 || static_cast<std::size_t>(p_index) >= symbols.size()) return nullptr;
    return symbols[static_cast<std::size_t>(p_index)].get();
}

double TimelineClock::localTime(const Symbol& p_symbol, double p_time) {
    if (p_symbol.hidden) {
        if (!m_hidden) {
            m_offset = 0;
            m_hidden = true;
        }
        m_offset = p_time;
        m_lastHiddenTime = p_time;
        return 0;
    }
    if (m_hidden) {
        m_hidden = false;
        // Hidden last at 1.0 and shown at 1.2, the offset becomes 1.0 + 0.2 = 1.2, so the local
        // time starts at 0; at 1.5 it is 0.3.
        m_offset += p_time - m_lastHiddenTime;
        if (m_offset < 0) m_offset = 0;
    }
    double local = p_time - m_offset;
    if (local < 0) {
        // The animation time went back: a new animation began.
        m_offset = 0;
        local = 0;
    }
    return roundToMillis(local);
}

double TimelineClock::wrap(double p_time, double p_span) {
    if (p_span == 0 || !std::isfinite(p_span) || !std::isfinite(p_time)) return p_time;
    // Rounding down also brings negative times into the span: with a span of 2, 2.5 gives 0.5 and
    // -0.5 gives 1.5.
    return p_time - std::floor(p_time / p_span) * p_span;
}

double TimelineClock::roundToMillis(double p_seconds) {
    if (std::isnan(p_seconds)) return 0;
    return std::floor(p_seconds * MILLIS_PER_SECOND + 0.5) / MILLIS_PER_SECOND;
}

}  // namespace clip
