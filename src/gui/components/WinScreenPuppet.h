// The dancing character of the level-won and daily reward screens, who opens
// the reward once and dances on.
#pragma once

#include "gui/components/DeferredPuppet.h"

namespace gui {

class WinScreenPuppet final : public DeferredPuppet {
public:
    static constexpr const char* STATE_IDLE = "dance";
    static constexpr const char* STATE_START = "open";
    static constexpr const char* NAME = "UI/An_Win_Screen/An_Win_Screen";
    static constexpr ClipSource SOURCE{"An_Win_Screen", NAME, "exports/ANIMATION/UI/An_Win_Screen/An_Win_Screen.atlas",
                                       "exports/ANIMATION/UI/An_Win_Screen/An_Win_Screen.json"};
    static constexpr double SCALE = 2;

    explicit WinScreenPuppet(core::iGuiModules* p_modules)
        : DeferredPuppet(p_modules, SOURCE, STATE_IDLE, true, true, SCALE) {}

    // Once, then dances again.
    void playOpenAnimation();

private:
    void onOpenEnd();
};

}  // namespace gui
