/*
 * Fills a puppet with the clip of a grade's kit in two steps: the constructor claims the clip's
 * page and creates an empty puppet, and handleOnLoaded dresses it, at once if the page is already
 * in memory. _destroy returns the page claimed at the start.
 */
#include "gui/popups/buy_box_popup/WheelReward.h"

#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/PuppetParts.h"
#include "core/render/iRenderSystem.h"
#include "gui/components/TreasureBox.h"

namespace gui {

WheelReward::WheelReward(core::iGuiModules* p_modules, int p_grade) : DynamicContainer(p_modules), m_grade(p_grade) {
    // The page is claimed even without a renderer, so that _destroy always gives one back.
    core::GfxLoader::loadAnimationGfx(TreasureBox::page(m_grade));
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    m_puppet = render->createPuppet();
    m_puppet->addToContainer(m_container.get());
    if (core::GfxLoader::getAnimationGfx(TreasureBox::page(m_grade), false)) doHandleOnLoaded();
}

void WheelReward::handleOnLoaded() {
    // The puppet is missing when the constructor found no renderer. Past this check m_modules is
    // known to be set, so the scale below reads it unchecked.
    if (!m_puppet) return;
    TreasureBox::load(*m_puppet, m_grade);
    m_puppet->setState(STATE, true);
    m_puppet->playAnimation();
    const double scale = SCALE * (m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1);
    m_puppet->setScale(scale, scale);
    core::hidePuppetPart(*m_puppet, SHADOW);
}

void WheelReward::_destroy() {
    core::GfxLoader::unLoadAnimationGfx(TreasureBox::page(m_grade));
    m_puppet = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
