// The tutorial guide as level play asks it: the doctors' dialogs in a level,
// the pointed steps and scripted hands over the board. The GUI implements it.
#pragma once

#include "base/Signal.h"

namespace core {
class iDisplayObject;
}

namespace game {

class Grid;
class GridConnectLines;
class Progress;

class iTutorial {
public:
    virtual ~iTutorial() = default;

    virtual void setProgress(Progress* p_progress) = 0;
    // Its own display layer.
    virtual core::iDisplayObject* container() = 0;
    virtual void init() = 0;
    virtual void onTick(int p_milliseconds) = 0;
    // The level's first and second dialogs may show again.
    virtual void onRestartLevel() = 0;

    // Shows the in-level dialog of that level and generation (0: board-state
    // dialogs) at most once per attempt; whether one showed.
    virtual bool showInGameDialog(int p_levelId, int p_step) = 0;
    // The dialog shown, 0 for none.
    virtual int inGameDialog() const = 0;
    // The current step, 0 for none.
    virtual int step() const = 0;
    virtual void closeInGameDialog() = 0;
    virtual void hideBubble() = 0;
    struct Step {
        const char* action = "level";
        int stageId = 0;
        int order = 1;
        int step = 0;
        double delay = 0;
        // Only the scripted hands over the board draw on these.
        Grid* grid = nullptr;
        GridConnectLines* connectLines = nullptr;
        int level = 0;
        // The point an arrow shows, in the units of the layer that holds it.
        double x = 0;
        double y = 0;
        // Where the map's and the lifted controls' arrows move the arrow layer.
        core::iDisplayObject* container = nullptr;
    };
    virtual void showTutorialStep(const Step& p_step) = 0;
    // Ends the current step, or that one only.
    virtual void stopTutorialStep(int p_step = 0) = 0;

    base::Signal<> signalOnCloseDialog;
};

}  // namespace game
