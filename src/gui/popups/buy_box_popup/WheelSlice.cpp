#include "gui/popups/buy_box_popup/WheelSlice.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "gui/popups/buy_box_popup/WheelReward.h"

namespace gui {

WheelSlice::WheelSlice(core::iGuiModules* p_modules, int p_grade, bool p_odd)
    : QMGuiElement(p_modules), m_grade(p_grade) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    // The wedge's tip is the picture's middle, so the picture sits on the centre.
    m_back = render->createSprite();
    m_back->initialize(std::string(p_odd ? ODD : EVEN));
    m_back->setScale(art, art);
    m_back->addToContainer(m_container.get());
    m_reward = addElement(base::makeOwned<WheelReward>(m_modules, p_grade));
    m_reward->addToContainer(m_container.get());
    // On the axis, up: a share of the wedge's reach.
    m_reward->setPosition(0, -REWARD_AT * WEDGE_OF_PICTURE * m_back->width());
}

void WheelSlice::_destroy() {
    m_back = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
