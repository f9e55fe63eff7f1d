#include "gui/components/WheelButton.h"

#include "core/render/HitArea.h"
#include "core/server/NetworkSystem.h"
#include "game/progress/Progress.h"

namespace gui {

WheelButton::WheelButton(core::iGuiModules* p_modules) : QMGuiElement(p_modules) {
    m_button = addButton("wheel", FACE);
    // Invisible, so only the wheel shows, yet it takes the taps.
    if (core::iSprite* face = m_button->face()) {
        face->setAlpha(0);
        core::setHitWhenTransparent(*face, true);
    }
    m_button->signalOnMouseClick.add(this, &WheelButton::onClick);
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->progress() != nullptr) {
        // At least a second in the past.
        m_due = bag->progress()->wheel_spin() + 1 <= core::NetworkSystem::server_time_fake();
        bag->progress()->signalOnWheelSpinChange.add(this, &WheelButton::onWheelSpinChange);
    }
}

void WheelButton::createAnimation() {
    if (hasClip()) return;
    m_wheel = base::makeOwned<WheelButtonPuppet>(m_modules);
    if (m_wheel->puppet() == nullptr) return;
    // Behind the invisible face, so the press grows the wheel.
    m_button->setAnimation(m_wheel->puppet());
    m_wheel->setAnimationEnabled(m_due);
    m_wheel->startIdleAnimation();
}

void WheelButton::disposeAnimation() {
    // The button forgets the clip before the clip goes.
    if (m_button != nullptr) m_button->setAnimation(nullptr);
    m_wheel = nullptr;
}

void WheelButton::onTick(int) {
    if (!hasClip() || m_due) return;
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr) return;
    if (bag->progress()->wheel_spin() + 1 > core::NetworkSystem::server_time_fake()) return;
    m_due = true;
    m_wheel->setAnimationEnabled(true);
    m_wheel->startIdleAnimation();
}

void WheelButton::onWheelSpinChange(int p_dueTime) {
    // A spin puts the due time hours ahead: the wheel stops after this turn.
    m_due = p_dueTime <= core::NetworkSystem::server_time_fake();
    if (hasClip()) m_wheel->setAnimationEnabled(m_due);
}

void WheelButton::setEnabled(bool p_enabled) {
    if (m_button != nullptr) m_button->setEnabled(p_enabled);
    if (hasClip()) m_wheel->setActive(p_enabled);
}

void WheelButton::onClick(core::Button* p_button) { signalOnMouseClick.dispatch(p_button); }

void WheelButton::_destroy() {
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->progress() != nullptr) {
        bag->progress()->signalOnWheelSpinChange.remove(this, &WheelButton::onWheelSpinChange);
    }
    disposeAnimation();
    QMGuiElement::_destroy();
}

}  // namespace gui
