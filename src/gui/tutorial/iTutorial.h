// The tutorial guide as the interface uses it: popups and the level screen hide
// its layers while they are open, point steps at their buttons and close the
// in-level doctor dialogs; the map and the screens reached from it ask for the
// doctors' dialogs, dim the screen and lift their controls above the dimming.
// The guide itself implements it.
#pragma once

#include <optional>
#include <string>

#include "base/Signal.h"
#include "game/iTutorial.h"

namespace core {
class iDisplayObject;
}

namespace game {
class PrerequisitesSystem;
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
    // The same with a delay or a container to carry the arrow; a guide that only
    // points takes the plain form.
    virtual void showTutorialStep(const game::iTutorial::Step& p_step) {
        showTutorialStep(p_step.action, p_step.stageId, p_step.order, p_step.step, p_step.x, p_step.y);
    }
    // The step inside a container of the caller (its units), after a delay in
    // seconds that replaces a step still waiting.
    void showTutorialStepIn(const std::string& p_action, int p_stageId, int p_order, int p_step, double p_x, double p_y,
                            core::iDisplayObject* p_container, double p_delay) {
        game::iTutorial::Step step;
        step.action = p_action.c_str();  // read during the call only
        step.stageId = p_stageId;
        step.order = p_order;
        step.step = p_step;
        step.x = p_x;
        step.y = p_y;
        step.container = p_container;
        step.delay = p_delay;
        showTutorialStep(step);
    }
    // Ends the step when it is the current one (0: whichever is).
    virtual void stopTutorialStep(int p_step = 0) = 0;
    // Closes an open in-level dialog with its dark band; nothing when none is open.
    virtual void closeInGameDialog() = 0;
    // The open in-level dialog's id, 0 when none.
    virtual int inGameDialog() const = 0;

    // The doctors' dialogs of the map and its screens. A guide without dialogs
    // opens none: it answers false and 0.
    virtual bool showMenuDialog(double /*p_time*/, int /*p_dialog*/ = 0, int /*p_idDisease*/ = 0) { return false; }
    virtual void closeSpecialDialog(bool /*p_withFade*/ = true) {}
    // The map going away takes its dialog along. True when that dialog was one
    // the player closes by tapping and had not read: it counts as unseen again.
    virtual bool onHideMenuScreen() { return false; }
    // The map dialog asked for or showing, 0 once one has fully closed.
    virtual int dialog() const { return 0; }
    // The current step, 0 for none.
    virtual int step() const { return 0; }

    // The dimming layers, and controls lifted above them for a step.
    virtual void showBlackFull() {}
    virtual void showWhiteFull() {}
    virtual void hideBlackFull() {}
    virtual void showBlackInGame() {}
    virtual void hideBlackInGame() {}
    virtual void addToBlackContainer(core::iDisplayObject* /*p_element*/) {}
    virtual void removeFromBlackContainer(core::iDisplayObject* /*p_element*/) {}
    // A lifted control, by its left and right edges and its top in the guide's
    // units: the open doctor's dialog keeps clear of it.
    virtual void keepDialogClearOf(double /*p_left*/, double /*p_right*/, double /*p_top*/) {}
    virtual core::iDisplayObject* blackContainer() { return nullptr; }
    // The level locks the guide keeps for the interface; none without one.
    virtual game::PrerequisitesSystem* prerequisitesSystem() { return nullptr; }

    // A tap-closed map dialog begins to close, and has closed with its dimming
    // gone (also: a dialog that stays has shown), with its id.
    base::Signal<int> signalOnCloseMenuDialogStart;
    base::Signal<int> signalOnCloseMenuDialogFinished;
    // The map may point at level 12 after dialog 12.
    base::Signal<> signalOnShowClickLevel12;
};

}  // namespace gui
