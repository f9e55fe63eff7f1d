// Puts back the program's process-wide state as a new process would find it,
// so that one test process can start the game many times. It is the program's
// own reset, the one its entry point runs when it ends.
#pragma once

#include "base/ProcessState.h"

namespace support {

inline void resetProcess() { base::ProcessState::reset(); }

}  // namespace support
