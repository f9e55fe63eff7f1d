// Whether a scripted native service is there: a test turns it on.
#pragma once

namespace support {

struct Switch {
    bool on = false;
};

}  // namespace support
