/*
 * Drops fading sprites around a movable point and keeps each one until its fade has ended. The
 * carrier's calls to update() create them, an actuator per sprite lowers its alpha to zero, and
 * the completion callback removes it from m_sparkles. Destroying the effect releases whatever is
 * still fading.
 */
#include "gui/effects/RewardStarsEffect.h"

#include <algorithm>
#include <string>

#include "base/Random.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

RewardStarsEffect::RewardStarsEffect(core::iDisplayObject* p_container, GuiRequirements* p_modules, double p_x,
                                     double p_y, core::Label* p_label)
    : QMGuiElement(p_modules), m_spreadLabel(p_label), m_x(p_x), m_y(p_y) {
    if (m_container && p_container != nullptr) p_container->add(m_container.get());
    if (p_modules != nullptr) p_modules->renderSystem()->addToUpdate(this, &RewardStarsEffect::onUpdate);
}

void RewardStarsEffect::update() {
    // time is not advanced here; the carrier does that. Values such as 0, 3 and 6 drop a sparkle,
    // while 1 and 2 do not.
    if (m_destroyed || time % DROP_EVERY != 0) return;
    GuiRequirements* bag = modules();
    if (bag == nullptr || !m_container) return;
    base::Random& random = base::Random::shared();
    const std::string texture = SPARKLE + std::to_string(random.range(1, 3));
    const core::Label* label = m_spreadLabel.live();
    // A live label 120 wide gives offsets from -60 to 60. Without one, or once it has gone, SPREAD
    // is used.
    const int half = label != nullptr ? label->width() / 2 : SPREAD;
    base::Owned<core::iSprite> sparkle = bag->renderSystem()->createSprite();
    sparkle->initialize(texture);
    const double scale = bag->screen()->assetsScale();
    sparkle->setScale(scale, scale);
    sparkle->setPosition(m_x + random.range(-half, half), m_y + random.range(BELOW_MIN, BELOW_MAX));
    sparkle->addToContainer(m_container.get());
    // Taken before ownership moves into the list; the callback uses this pointer to find the entry
    // to erase.
    core::iSprite* fading = sparkle.get();
    addActuator(FADE_S, static_cast<core::iDisplayObject*>(fading),
                {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0.0)})
        ->onComplete(this, &RewardStarsEffect::onSparkleFaded, fading);
    m_sparkles.push_back(std::move(sparkle));
}

void RewardStarsEffect::onSparkleFaded(core::iSprite* p_sparkle) {
    std::erase_if(m_sparkles, [p_sparkle](const base::Owned<core::iSprite>& p_s) { return p_s.get() == p_sparkle; });
}

void RewardStarsEffect::_destroy() {
    // Moved out first: a sparkle's teardown must not find the list half-emptied.
    std::vector<base::Owned<core::iSprite>> sparkles = std::move(m_sparkles);
    m_sparkles.clear();
    sparkles.clear();
    // The base teardown comes last, after the sparkles that hang in its container have been
    // released.
    QMGuiElement::_destroy();
}

}  // namespace gui
