// The tutorial guide as the interface uses it: popups and the level screen hide
// its layers while they are open, point steps at their buttons and close the
// in-level doctor dialogs; the map opens the doctors' dialogs over its dim
// layer, lifts controls above that layer and shows its loading veil through it.
// The guide itself implements it.
#pragma once

#include <optional>
#include <string>

#include "base/Signal.h"

namespace core {
class iDisplayObject;
}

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
    // The same inside a container of the caller (its units), after a delay in
    // seconds that replaces a step still waiting.
    virtual void showTutorialStepIn(const std::string& p_action, int p_stageId, int p_order, int p_step, double p_x,
                                    double p_y, core::iDisplayObject* p_container, double p_delay) = 0;
    // Ends the step when it is the current one (0: whichever is).
    virtual void stopTutorialStep(int p_step = 0) = 0;
    // The step shown now, 0 for none.
    virtual int step() const = 0;
    // Closes an open in-level dialog with its dark band; nothing when none is open.
    virtual void closeInGameDialog() = 0;
    // The open in-level dialog's id, 0 when none.
    virtual int inGameDialog() const = 0;

    // --- the map's doctor dialogs ---
    // Opens that dialog after the delay (0: the one the completed level calls
    // for) unless one is open; true when one opened.
    virtual bool showMenuDialog(double p_delay, int p_dialog, int p_disease = 0) = 0;
    // The open map dialog, 0 when none.
    virtual int dialog() const = 0;
    // Removes the open map dialog and its dim layer, faded or at once.
    virtual void closeSpecialDialog(bool p_withFade = true) = 0;
    // The map went away: its dialog closes and its steps end.
    virtual void onHideMenuScreen() = 0;

    // --- the full-screen veil and the layer above the dim layer ---
    virtual void showBlackFull() = 0;
    virtual void showWhiteFull() = 0;
    virtual void hideBlackFull() = 0;
    virtual void addToBlackContainer(core::iDisplayObject* p_object) = 0;
    virtual void removeFromBlackContainer(core::iDisplayObject* p_object) = 0;
    virtual core::iDisplayObject* blackContainer() const = 0;

    // A dialog the player closes starts closing (its id).
    base::Signal<int> signalOnCloseMenuDialogStart;
    // A dialog has closed and its dim layer faded; a dialog that stays reports
    // this as soon as it shows.
    base::Signal<int> signalOnCloseMenuDialogFinished;
    // Level 12 is to be pointed at.
    base::Signal<> signalOnShowClickLevel12;
};

}  // namespace gui
