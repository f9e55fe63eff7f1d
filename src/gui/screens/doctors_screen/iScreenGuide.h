// What the collection and doctors screens ask of the tutorial guide beyond its
// pointed steps: the map dialogs, which they open and close, and the layer
// above the dark layer into which a pointed control is lifted. The guide
// implements it next to iTutorial; without it the screens skip their guided
// sequences.
#pragma once

#include "base/Signal.h"
#include "core/render/iDisplayObject.h"

namespace gui {

class iScreenGuide {
public:
    static constexpr int STEP_BTN_CARDS_FIRST = 8;
    static constexpr int STEP_BTN_CARDS_BACK = 10;
    static constexpr int STEP_BTN_BUY_UPGRADE = 12;
    static constexpr int STEP_BTN_BOOSTS = 15;
    static constexpr int STEP_BTN_UPGRADE_BOOST = 16;

    virtual ~iScreenGuide() = default;

    // The step shown now and the open map dialog, 0 for none.
    virtual int step() const = 0;
    virtual int dialog() const = 0;
    // Opens a map dialog after the delay unless one is open; whether it opened.
    virtual bool showMenuDialog(double p_delaySeconds, int p_dialogId) = 0;
    virtual void closeSpecialDialog(bool p_withFade = true) = 0;
    // Lifts a display object above the dark layer, or puts it back.
    virtual void addToBlackContainer(core::iDisplayObject* p_object) = 0;
    virtual void removeFromBlackContainer(core::iDisplayObject* p_object) = 0;

    // A map dialog has closed and its dark layer faded (dialog id).
    base::Signal<int> signalOnCloseMenuDialogFinished;
};

}  // namespace gui
