// The virtual device's clock: it stands still until a test moves it.
#pragma once

#include "runtime/Device.h"

namespace support {

class VirtualClock : public runtime::iClock {
public:
    double epochSeconds() const override { return m_epochSeconds + m_milliseconds / 1000.0; }
    double milliseconds() const override { return m_milliseconds; }

    void advance(double p_milliseconds) { m_milliseconds += p_milliseconds; }
    // Sets the wall clock now; the monotonic clock is untouched.
    void setEpoch(double p_seconds) { m_epochSeconds = p_seconds - m_milliseconds / 1000.0; }

private:
    double m_epochSeconds = 1'700'000'000;
    double m_milliseconds = 0;
};

}  // namespace support
