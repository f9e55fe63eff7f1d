// The GUI controller's side of the wheel of fortune: made on first use, opened
// from the map or from the energy shop over a level or a result screen, and
// bringing the map back as it closes only when it was opened over the map.
#pragma once

#include "base/Object.h"

namespace gui {

struct GuiScreenClasses;
class iFlowHost;
class iWheelPopup;

class WheelFlow : public base::Object {
public:
    WheelFlow(iFlowHost& p_host, const GuiScreenClasses& p_classes) : m_host(p_host), m_classes(p_classes) {}

    void showWheel();

    iWheelPopup* wheelPopup() const { return m_wheelPopup; }

private:
    void onWheelClose();
    void onWheelVideoError();
    void onNoConnection();

    iFlowHost& m_host;
    const GuiScreenClasses& m_classes;
    iWheelPopup* m_wheelPopup = nullptr;
    // Whether the map was up when the wheel opened: only then does it come back.
    bool m_wheelOverMap = false;
};

}  // namespace gui
