// The wheel of fortune as the GUI controller drives it, spun on the game
// system's wheel; its tests stand in for it.
#pragma once

#include "base/Signal.h"
#include "gui/popups/Popup.h"

namespace gui {

class iWheelPopup : public Popup {
public:
    using Popup::Popup;

    base::Signal<> signalOnVideoError;
    base::Signal<> signalOnNoConnection;
};

}  // namespace gui
