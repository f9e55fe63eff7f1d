// The tutorial guide as the interface uses it: popups and the level screen hide
// its layers while they are open, point steps at their buttons and close the
// in-level doctor dialogs. The guide itself implements it.
#pragma once

#include <optional>
#include <string>

namespace gui {

class iTutorial {
public:
    virtual ~iTutorial() = default;

    // Hides the guide's layer and its pointing-hand layer; show brings both back.
    virtual void hide() = 0;
    virtual void show() = 0;
    // Shows a numbered step unless it is already the current one, at a place
    // given in interface units; the first showing of an (action, stage, order)
    // is reported as a hint.
    virtual void showTutorialStep(const std::string& p_action, int p_stageId, int p_order, int p_step, double p_x,
                                  double p_y) = 0;
    // Ends the step when it is the current one (0: whichever is).
    virtual void stopTutorialStep(int p_step = 0) = 0;
    // Closes an open in-level dialog with its dark band; nothing when none is open.
    virtual void closeInGameDialog() = 0;
    // The open in-level dialog's id, 0 when none.
    virtual int inGameDialog() const = 0;
};

}  // namespace gui
