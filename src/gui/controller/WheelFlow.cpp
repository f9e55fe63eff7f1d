#include "gui/controller/WheelFlow.h"

#include "game/GameSystem.h"
#include "gui/GUISystem.h"
#include "gui/GuiRequirements.h"
#include "gui/screens/iLevelScreens.h"
#include "gui/screens/iMenuScreen.h"

namespace gui {

void WheelFlow::showWheel() {
    if (m_wheelPopup == nullptr && m_gui.m_classes.wheelPopup && m_gui.m_modules) {
        m_gui.m_modules->parsePopupsUI();
        game::iWheelSystem* wheel = m_gui.m_gameSystem != nullptr ? m_gui.m_gameSystem->wheelSystem() : nullptr;
        if (base::Owned<iWheelPopup> popup = m_gui.m_classes.wheelPopup(*m_gui.m_modules, wheel)) {
            popup->init();
            popup->signalOnClose.add(this, &WheelFlow::onWheelClose);
            popup->signalOnVideoError.add(this, &WheelFlow::onWheelVideoError);
            popup->signalOnNoConnection.add(&m_gui, &GUISystem::showNoInternetPopup);
            m_wheelPopup = m_gui.append(std::move(popup));
        }
    }
    if (m_wheelPopup == nullptr) return;
    // The energy shop opens the wheel from a level and from the result screens
    // too, where the map is not up (nor even loaded).
    if (!m_wheelPopup->isActive()) m_wheelOverMap = m_gui.m_menuScreen && m_gui.m_menuScreen->active();
    m_wheelPopup->show(m_gui.m_middleContainer.get());
    if (m_wheelOverMap) {
        m_gui.m_menuScreen->setIsMapActive(false);
        m_gui.m_menuScreen->hide();
    }
}

void WheelFlow::onWheelClose() {
    if (m_wheelPopup == nullptr) return;
    m_wheelPopup->hide();
    if (!m_wheelOverMap || !m_gui.m_menuScreen) return;
    m_wheelOverMap = false;
    m_gui.showMenuScreen(GUISystem::STATE_BACK);
    // The map is back in sight, but its taps come back only if nothing else
    // holds it: the wheel may have come from the energy shop over the boost choice.
    m_gui.setMapActive(true);
}

void WheelFlow::onWheelVideoError() { m_gui.showInfoPopup("main448", "main449", 1); }

void WheelFlow::_destroy() {
    m_wheelPopup = nullptr;
    base::Object::_destroy();
}

}  // namespace gui
