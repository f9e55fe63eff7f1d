// The built program started as a player or the solver would start it, with a
// storage folder of its own, no display unless the run names one, and silent
// sound; its status and everything it printed come back.
#pragma once

#include <string>

namespace support {

struct ProgramOutcome {
    int status = -1;     // the program's own exit status; -1 when it did not end by itself
    std::string output;  // stdout and stderr
};

// A run that ends by itself is given plenty of time, since a sanitized build on a
// loaded machine may take seconds to load; one that would play on is ended sooner.
constexpr int ENDS_BY_ITSELF_SECONDS = 120;

// Runs the program with p_arguments after the variables of p_environment
// (both trusted test text), and ends it from outside with SIGTERM after
// p_endAfterSeconds: it ends cleanly on that, so a run that would play on
// reports its own status, and a hang shows as a failure.
ProgramOutcome runProgram(const std::string& p_environment, const std::string& p_arguments,
                          int p_endAfterSeconds = ENDS_BY_ITSELF_SECONDS);

}  // namespace support
