// A claim button of the daily reward: it reports clicks and can be locked.
#pragma once

#include "base/Signal.h"
#include "core/gui/iGuiElement.h"

namespace gui {

class IClaimButton : public virtual core::iGuiElement {
public:
    virtual base::Signal<>& signalOnMouseClick() = 0;
    // Locked: greyed and deaf to clicks.
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

}  // namespace gui
