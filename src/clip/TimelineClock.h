// The local clock of a timeline whose symbol can be hidden: it stands at 0
// while the symbol is hidden and runs from the first key again once it shows.
// The state lives on the timeline, so the clip objects of one clip id share it.
#pragma once

namespace clip {

class Symbol;

class TimelineClock {
public:
    // The local time, in whole milliseconds, for the animation time p_time.
    double localTime(const Symbol& p_symbol, double p_time);

    // Wraps a local time back into the span [0, p_span); a span of 0 stays.
    static double wrap(double p_time, double p_span);
    // Rounds seconds to whole milliseconds, halves up; NaN gives 0.
    static double roundToMillis(double p_seconds);

private:
    bool m_hidden = false;
    double m_offset = 0;
    double m_lastHiddenTime = 0;
};

}  // namespace clip
