// Timing marks on the developer output, for the start-up steps ("Main",
// "Main.init", "loadGlobalAtlases" and the loading-bar stages).
#pragma once

#include <map>
#include <string>

#include "base/ProcessState.h"

namespace runtime {
class iClock;
}

namespace core {

class Duration {
public:
    // Off; nothing turns it on but a developer's edit.
    static constexpr bool DEBUG = false;

    static void init(runtime::iClock& p_clock);
    static void reset();

    static void start(const std::string& p_name);
    static void end(const std::string& p_name);
    // Always prints: tick, name and milliseconds since the start.
    static void print(const std::string& p_name);

    // Whether marks are printed (DEBUG); tests turn it on to check the lines.
    static inline bool enabled = DEBUG;

private:
    static double milliseconds();

    static inline runtime::iClock* s_clock = nullptr;
    static inline std::map<std::string, double> m_dict;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::Duration", &reset};
};

}  // namespace core
