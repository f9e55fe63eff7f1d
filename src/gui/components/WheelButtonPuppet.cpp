/*
 * Builds the wheel clip and runs its loop: a shake plays once, its end callback puts the clip to
 * sleep and sets a timer, and the timer asks for the next shake. The enabled flag is read only
 * when a shake is about to start, so clearing it lets the current turn finish.
 */
#include "gui/components/WheelButtonPuppet.h"

#include <memory>

#include "base/Tween.h"
#include "core/render/CoreScreen.h"
#include "core/render/Filters.h"
#include "core/render/iRenderSystem.h"
#include "core/utils/MathUtil.h"

namespace gui {

WheelButtonPuppet::WheelButtonPuppet(core::iGuiModules* p_modules) : QMGuiElement(p_modules) { reInit(); }

void WheelButtonPuppet::reInit() {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    core::GfxLoader::BitmapPtr page = SOURCE.loadedPage(false);
    if (render == nullptr || !page) return;
    // The page is the map set's; the wheel holds a claim of its own while it lives,
    // so the set's claim stays for the next wheel the map builds.
    if (!m_claimsPage) core::GfxLoader::loadAnimationGfx(SOURCE.pageName());
    // Set once, so a second reInit() adds no further claim and _destroy() gives back exactly one.
    m_claimsPage = true;
    m_puppet = render->createPuppet();
    m_puppet->addToContainer(m_container.get());
    const double scale = (m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1) * SCALE;
    SOURCE.build(*m_puppet, page, STATE_IDLE, true, true, scale);
    m_animationEnabled = true;
    // The active state outlives the clip, so it is applied again to the new one.
    setActive(m_active);
}

void WheelButtonPuppet::startIdleAnimation() {
    core::iPuppet* clip = puppet();
    if (m_destroyed || clip == nullptr || !m_animationEnabled) return;
    clip->addOnEndCallback(this, [this](core::iPuppet&) { onShakeEnd(); });
    clip->setState(STATE_SHAKE, false);
}

void WheelButtonPuppet::onShakeEnd() {
    core::iPuppet* clip = puppet();
    if (clip == nullptr) return;
    clip->removeEndCallback();
    clip->setState(STATE_IDLE, true);
    // Drawn in hundredths of a second, between 500 and 1000: a draw of 725 rests 7.25 seconds.
    const double rest = core::MathUtil::intervalRandomInt(IDLE_MIN * 100, IDLE_MAX * 100) / 100.0;
    if (base::Tween* wait = base::TweenClock::shared().timer(rest).live()) {
        wait->onComplete(this, &WheelButtonPuppet::startIdleAnimation);
    }
}

void WheelButtonPuppet::setActive(bool p_active) {
    m_active = p_active;
    core::iPuppet* clip = puppet();
    if (clip == nullptr) return;
    if (p_active) {
        clip->resetFilter();
    } else {
        clip->setFilter(core::desaturateFilter());
    }
}

void WheelButtonPuppet::_destroy() {
    // The clip goes before the claim is released, as it is drawn from that page.
    m_puppet = nullptr;
    if (m_claimsPage) core::GfxLoader::unLoadAnimationGfx(SOURCE.pageName());
    QMGuiElement::_destroy();
}

}  // namespace gui
