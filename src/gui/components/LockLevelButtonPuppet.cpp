/*
 * Builds the clip at once from a page that is expected to be loaded already, then waits for play()
 * and turns the clip's end into a signal that carries this element.
 */
#include "gui/components/LockLevelButtonPuppet.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

LockLevelButtonPuppet::LockLevelButtonPuppet(core::iGuiModules* p_modules) : QMGuiElement(p_modules) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    // Without a render system there is no clip, so play() does nothing and the end signal never
    // fires.
    if (render == nullptr) return;
    m_puppet = render->createPuppet();
    m_puppet->addToContainer(m_container.get());
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    SOURCE.build(*m_puppet, SOURCE.loadedPage(), STATE_IDLE, false, false, scale);
    // Registered once here, not on each play(), so replaying doesn't stack up handlers.
    m_puppet->addOnEndCallback(this, [this](core::iPuppet&) { onEnd(); });
}

void LockLevelButtonPuppet::play() {
    if (m_puppet) m_puppet->playAnimation();
}

void LockLevelButtonPuppet::onEnd() { onAnimationEndSignal.dispatch(this); }

void LockLevelButtonPuppet::_destroy() {
    m_puppet = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
