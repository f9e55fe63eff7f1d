// The GUI controller's side of the wheel of fortune: made on first use, opened
// from the map or from the energy shop over a level or a result screen, and
// bringing the map back as it closes only when it was opened over the map.
#pragma once

#include "base/Object.h"

namespace gui {

class GUISystem;
class iWheelPopup;

class WheelFlow : public base::Object {
public:
    explicit WheelFlow(GUISystem& p_gui) : m_gui(p_gui) {}

    void showWheel();

    iWheelPopup* wheelPopup() const { return m_wheelPopup; }

protected:
    void _destroy() override;

private:
    void onWheelClose();
    void onWheelVideoError();

    GUISystem& m_gui;
    iWheelPopup* m_wheelPopup = nullptr;
    // Whether the map was up when the wheel opened: only then does it come back.
    bool m_wheelOverMap = false;
};

}  // namespace gui
