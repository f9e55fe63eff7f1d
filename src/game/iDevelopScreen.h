// The developer panel as the game asks it: its read-outs (the board's colour
// balance, the level's difficulty and health, the reward counters), the
// buttons a tester presses, and its start. The developer tools implement it;
// outside development and test builds the read-outs show nothing.
#pragma once

#include <string>

#include "base/Signal.h"

namespace game {

class Progress;

class iDevelopScreen {
public:
    virtual ~iDevelopScreen() = default;
    virtual void setBalance(int p_unitId, const std::string& p_value, const std::string& p_flag) = 0;
    virtual void setDifficulty(const std::string& /*p_text*/) {}
    virtual void setHP(const std::string& /*p_text*/) {}

    virtual void setProgress(Progress* /*p_progress*/) {}
    virtual void setPID(const std::string& /*p_pid*/) {}
    virtual void init(int /*p_width*/, int /*p_height*/) {}
    virtual void setVersion(const std::string& /*p_version*/) {}
    // Shows the panel's toggle.
    virtual void start() {}
    virtual void onChangeCooldown(int /*p_value*/) {}
    virtual void onChangeGems(int /*p_value*/) {}
    virtual void onChangeMoves(int /*p_value*/) {}
    // Whether the panel covers the stage now; the game beneath takes no input then.
    virtual bool shown() const { return false; }
    // Takes the panel off the stage and drops its listeners; it may be inside
    // one of its own clicks, so the object itself lives on until freed.
    virtual void destroy() {}

    base::Signal<> signalOnReset;
    base::Signal<> signalOnVideo;
    // Whether the panel is now shown.
    base::Signal<bool> signalOnToggle;
    base::Signal<> signalOnSolveStartClick;
    base::Signal<int> signalOnPlay;
};

}  // namespace game
