// The "success" banner of a won level: it waits, shown, until started, plays
// once and says when it has ended.
#pragma once

#include "base/Signal.h"
#include "gui/components/DeferredPuppet.h"

namespace gui {

class WinSuccessPuppet final : public DeferredPuppet {
public:
    static constexpr const char* STATE_IDLE = "An_Sucess";
    static constexpr const char* NAME = "UI/An_Sucess/An_Sucess";
    static constexpr ClipSource SOURCE{"An_Sucess", NAME, "exports/ANIMATION/UI/An_Sucess/An_Sucess.atlas",
                                       "exports/ANIMATION/UI/An_Sucess/An_Sucess.json"};
    static constexpr double SCALE = 2;

    explicit WinSuccessPuppet(core::iGuiModules* p_modules)
        : DeferredPuppet(p_modules, SOURCE, STATE_IDLE, false, false, SCALE) {}

    // Plays the banner once; asked before the clip is built, it plays as soon
    // as it is.
    void start();

    base::Signal<> signalAnimationEnd;

protected:
    void onBuilt() override;

private:
    void onEnd();
    bool m_startAsked = false;
};

}  // namespace gui
