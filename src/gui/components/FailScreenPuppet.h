// The sleepy character of the level-failed screen and the out-of-moves offer:
// it idles, dozes off once, or shows it has run out of moves.
#pragma once

#include "gui/components/DeferredPuppet.h"

namespace gui {

class FailScreenPuppet final : public DeferredPuppet {
public:
    static constexpr const char* STATE_OUT_OF_MOVES = "out of moves";
    static constexpr const char* STATE_SLEEP = "sleep";
    static constexpr const char* STATE_IDLE = "idle";
    static constexpr const char* NAME = "UI/An_Failed_Screen/An_Failed_Screen";
    // Half the height of the character's frame, in the art's units; the clip is
    // drawn about its middle.
    static constexpr double HALF_HEIGHT = 60;
    static constexpr ClipSource SOURCE{"An_Failed_Screen", NAME,
                                       "exports/ANIMATION/UI/An_Failed_Screen/An_Failed_Screen.atlas",
                                       "exports/ANIMATION/UI/An_Failed_Screen/An_Failed_Screen.json"};

    explicit FailScreenPuppet(core::iGuiModules* p_modules)
        : DeferredPuppet(p_modules, SOURCE, STATE_IDLE, true, true, 1) {}

    // Loops until another state is asked for.
    void playOutOfMovesAnimation();
    // Once, then idles again.
    void playSleepAnimation();

private:
    void onSleepEnd();
};

}  // namespace gui
