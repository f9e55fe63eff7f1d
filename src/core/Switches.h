// The process-wide switches that the entry point sets from its loader parameters
// and that many layers read: the environment, graphics, the solver and the editor.
// A leaf header, so any layer may include it.
#pragma once

#include <string>

#include "base/ProcessState.h"

namespace core {

struct Switches {
    static constexpr const char* DEVELOPMENT = "development";
    static constexpr const char* TEST = "test";
    static constexpr const char* PRODUCTION = "production";

    // "development", "test" or "production".
    static inline std::string ENVIRONMENT = PRODUCTION;
    // The build's kind: "device" (phones, tablets and the desktop) or "web" (the
    // canvas page).
    static inline std::string PLATFORM = "device";
    // Off exactly in solver mode: nothing waits for an animation or a frame.
    static inline bool isGRAPHIC_ON = true;
    static inline bool isSOLVER = false;
    static inline bool isEditor = false;
    static inline bool EFFECTS_ENABLED = true;
    static inline bool GAME_ENABLED = true;
    // Reads the definition files from the second set ("B/" under their
    // address). Nothing in the program sets it: it stays so that a build can
    // serve that set by turning it on, and the application honours it
    // whenever it asks for the definitions.
    static inline bool AB = false;
    // A level file handed to the program at start; "" while none.
    static inline std::string LEVEL_DATA;
    // A level was handed in at start, readable or not (the editor or the
    // solver): such a run works on a copy of the progress and never writes
    // over the player's save.
    static inline bool LEVEL_GIVEN = false;

    static bool isDevelopment() { return ENVIRONMENT == DEVELOPMENT; }
    static bool isProduction() { return ENVIRONMENT == PRODUCTION; }

    static void reset() {
        ENVIRONMENT = PRODUCTION;
        PLATFORM = "device";
        isGRAPHIC_ON = true;
        isSOLVER = false;
        isEditor = false;
        EFFECTS_ENABLED = true;
        GAME_ENABLED = true;
        AB = false;
        LEVEL_DATA.clear();
        LEVEL_GIVEN = false;
    }

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::Switches", &reset};
};

}  // namespace core
