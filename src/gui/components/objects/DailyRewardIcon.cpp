/*
 * Draws a reward in two layers: a clickable back, and a container holding the light, the pictures
 * and the number. _init must run first, since setItem fills that container and sizes the back.
 * hideReward hides the container in one call and puts a check mark on the back, which stays
 * clickable.
 */
#include "gui/components/objects/DailyRewardIcon.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "gui/components/LightPuppet.h"
#include "gui/components/objects/DailyItemPicture.h"

namespace gui {

DailyRewardIcon::DailyRewardIcon(GuiRequirements* p_modules) : DynamicContainer(p_modules) {}

void DailyRewardIcon::_init() {
    DynamicContainer::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    auto back = base::makeOwned<core::NormalSprite>(bag, BACK);
    back->init();
    back->setScale(BACK_SCALE_ONE, BACK_SCALE_ONE);
    back->addToContainer(container());
    back->mouseEnabled(true);
    back->sOnMouseClick.add(this, &DailyRewardIcon::onBackClick);
    m_back = addElement(std::move(back));
    m_rewardContainer = bag->renderSystem()->createContainer();
    add(m_rewardContainer.get());
}

void DailyRewardIcon::setItem(const game::IDailyItem& p_item, int p_number, int p_pictures) {
    GuiRequirements* bag = modules();
    // The container is made after the back in _init, so once it exists m_back is set too.
    if (bag == nullptr || !m_rewardContainer) return;
    const double backScale = p_pictures > 1 ? BACK_SCALE_MORE : BACK_SCALE_ONE;
    m_back->setScale(backScale, backScale);
    if (p_pictures > 1) {
        auto light = base::makeOwned<LightPuppet>(bag);
        light->init();
        // The light joins the container before the pictures and so lies beneath them.
        light->addToContainer(m_rewardContainer.get());
        m_light = addElement(std::move(light));
    }
    for (int k = 0; k < p_pictures; ++k) {
        base::Owned<core::GuiElement> picture = DailyItemPicture::create(bag, p_item, false);
        // An item without a picture leaves only the number, and no warning is logged.
        if (!picture) continue;
        picture->init();
        // Centres the row on 0: two pictures stand at -11 and 11, turned by -30 and 30 degrees,
        // while a single one stands at 0 untilted.
        picture->setPosition(k * PICTURE_STEP - (p_pictures - 1) * PICTURE_STEP / 2.0, 0);
        if (p_pictures > 1) picture->setDegRotation(k * TILT_STEP_DEGREES + TILT_FIRST_DEGREES);
        picture->addToContainer(m_rewardContainer.get());
        m_pictures.push_back(addElement(std::move(picture)));
    }
    auto number = base::makeOwned<core::ShadowLabel>(bag, std::to_string(p_number));
    number->init();
    number->setFontSize(NUMBER_FONT_SIZE);
    number->setPosition(NUMBER_OFFSET, NUMBER_OFFSET);
    number->addToContainer(m_rewardContainer.get());
    m_number = addElement(std::move(number));
}

void DailyRewardIcon::hideReward() {
    if (m_rewardContainer) m_rewardContainer->setVisible(false);
    GuiRequirements* bag = modules();
    // The reward is already hidden by now, even if no mark can be made. An existing mark ends the
    // call, so a repeated one neither adds a second nor replays the pop.
    if (m_takenMark || bag == nullptr || bag->renderSystem() == nullptr || bag->screen() == nullptr) return;
    m_takenMark = bag->renderSystem()->createSprite();
    m_takenMark->initialize(TAKEN_MARK);
    // The mark lies over the back and must not take its clicks.
    m_takenMark->setMouseEnabled(false);
    add(m_takenMark.get());
    // The mark pops in on the emptied back, from nothing to its size.
    const double scale = bag->screen()->assetsScale() * TAKEN_MARK_SCALE;
    m_takenMark->setScale(0, 0);
    core::iDisplayObject* mark = m_takenMark.get();
    core::QMActuator::create(mark, TAKEN_POP_SECONDS,
                             {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, scale),
                              base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, scale)})
        ->ease(base::ease::backOut());
}

void DailyRewardIcon::_destroy() {
    // The pictures hang in the reward container.
    destroyChildren();
    m_takenMark = nullptr;
    m_rewardContainer = nullptr;
    DynamicContainer::_destroy();
}

}  // namespace gui
