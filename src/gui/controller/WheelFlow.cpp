#include "gui/controller/WheelFlow.h"

#include "gui/GuiRequirements.h"
#include "gui/GuiScreenClasses.h"
#include "gui/controller/iFlowHost.h"
#include "gui/popups/wheel_popup/iWheelPopup.h"
#include "gui/screens/iMenuScreen.h"

namespace gui {

void WheelFlow::showWheel() {
    GuiRequirements* modules = m_host.modules();
    if (m_wheelPopup == nullptr && m_classes.wheelPopup && modules != nullptr) {
        modules->parsePopupsUI();
        if (base::Owned<iWheelPopup> popup = m_classes.wheelPopup(*modules, m_host.wheelSystem())) {
            popup->init();
            popup->signalOnClose.add(this, &WheelFlow::onWheelClose);
            popup->signalOnVideoError.add(this, &WheelFlow::onWheelVideoError);
            popup->signalOnNoConnection.add(this, &WheelFlow::onNoConnection);
            m_wheelPopup = m_host.append(std::move(popup));
        }
    }
    if (m_wheelPopup == nullptr) return;
    // The energy shop opens the wheel from a level and from the result screens
    // too, where the map is not up (nor even loaded).
    iMenuScreen* map = m_host.menuScreen();
    if (!m_wheelPopup->isActive()) m_wheelOverMap = map != nullptr && map->active();
    m_wheelPopup->show(m_host.container());
    if (m_wheelOverMap && map != nullptr) {
        map->setIsMapActive(false);
        map->hide();
    }
}

void WheelFlow::onWheelClose() {
    if (m_wheelPopup == nullptr) return;
    m_wheelPopup->hide();
    if (!m_wheelOverMap || m_host.menuScreen() == nullptr) return;
    m_wheelOverMap = false;
    m_host.showMenuScreen(iFlowHost::STATE_BACK);
    // The map is back in sight, but its taps come back only if nothing else
    // holds it: the wheel may have come from the energy shop over the boost choice.
    m_host.setMapActive(true);
}

void WheelFlow::onWheelVideoError() { m_host.showInfoPopup("main448", "main449", 1, true, false); }

void WheelFlow::onNoConnection() { m_host.showNoInternetPopup(); }

}  // namespace gui
