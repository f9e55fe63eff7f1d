// The wheel-of-fortune button of the map: an invisible face over the turning
// wheel clip, which turns every few seconds while a free spin is due and
// greys while the button is disabled. The map makes the clip when it shows
// and gives it up before a level loads.
#pragma once

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "gui/QMGuiElement.h"
#include "gui/components/WheelButtonPuppet.h"

namespace gui {

class WheelButton : public QMGuiElement {
public:
    static constexpr const char* FACE = "img_black.png";

    explicit WheelButton(core::iGuiModules* p_modules);

    // Makes the clip, unless one exists, turning while due.
    void createAnimation();
    // Takes the clip off the button and destroys it.
    void disposeAnimation();
    // The per-tick check: a clip that rests starts turning once the spin is due.
    void onTick(int p_milliseconds);
    void setEnabled(bool p_enabled);
    bool due() const { return m_due; }

    core::Button* button() const { return m_button; }
    WheelButtonPuppet* wheel() const { return m_wheel.get(); }
    bool hasClip() const { return m_wheel && m_wheel->puppet() != nullptr; }

    base::Signal<core::Button*> signalOnMouseClick;

protected:
    void _destroy() override;

private:
    void onClick(core::Button* p_button);
    void onWheelSpinChange(int p_dueTime);

    core::Button* m_button = nullptr;
    base::Owned<WheelButtonPuppet> m_wheel;
    bool m_due = false;
};

}  // namespace gui
