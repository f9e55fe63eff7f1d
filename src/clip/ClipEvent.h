// A named moment of an animation with its values. The clip format carries no
// events, so no timeline fires one; the records keep the state's event list typed.
#pragma once

#include <string>

namespace clip {

struct EventData {
    std::string name;
    int intValue = 0;
    double floatValue = 0;
    std::string stringValue;
};

struct Event {
    const EventData* data = nullptr;
    int intValue = 0;
    double floatValue = 0;
    std::string stringValue;
};

}  // namespace clip
