#include "gui/FlyingResources.h"

#include <algorithm>

#include "core/Switches.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/RewardDefinitions.h"

namespace gui {

FlyingResources::FlyingResources(GuiRequirements* p_modules) : QMGuiElement(p_modules) {
    if (GuiRequirements* bag = modules()) bag->renderSystem()->addToUpdate(this, &FlyingResources::onTick);
}

FlyingResource* FlyingResources::createFlyingResource() {
    if (m_destroyed) return nullptr;
    m_flights.push_back(base::makeOwned<FlyingResource>(modules()));
    return m_flights.back().get();
}

std::size_t FlyingResources::numFlights() const {
    return static_cast<std::size_t>(
        std::count_if(m_flights.begin(), m_flights.end(), [](const auto& p_f) { return !p_f->isDestroyed(); }));
}

// Flights that are home have destroyed themselves: let go of them.
void FlyingResources::onTick(int p_milliseconds) {
    QMGuiElement::onUpdate(p_milliseconds);
    std::vector<base::Owned<FlyingResource>> home;
    for (auto& flight : m_flights) {
        if (flight->isDestroyed()) home.push_back(std::move(flight));
    }
    std::erase_if(m_flights, [](const auto& p_flight) { return !p_flight; });
}

void FlyingResources::flyTweenResource(int p_resourceId, int p_count, core::iDisplayObject* p_container, double p_x,
                                       double p_y, double p_delay) {
    if (m_destroyed || !core::Switches::isGRAPHIC_ON) return;
    Pending pending{p_resourceId, p_count, p_container, p_x, p_y};
    base::Ref<core::QMActuator> wait = core::QMActuator::create(static_cast<base::Object*>(this), p_delay, {});
    if (core::QMActuator* tween = wait.live()) {
        tween->onComplete(this, [this, pending] { show(pending); });
    } else {
        show(pending);
    }
}

void FlyingResources::show(const Pending& p_pending) {
    GuiRequirements* bag = modules();
    core::iDisplayObject* container = p_pending.container.live();
    if (m_destroyed || bag == nullptr || container == nullptr || bag->definitionsSystem() == nullptr) return;
    auto reward = bag->definitionsSystem()->rewardDefinitions()->get(p_pending.resourceId);
    if (!reward || !reward->asset()) return;
    const double x = p_pending.x, y = p_pending.y;
    const double scale = bag->screen()->assetsScale() * (reward->asset()->scale != 0 ? reward->asset()->scale : 1);

    base::Owned<core::iSprite> icon = bag->renderSystem()->createSprite();
    icon->initialize(reward->asset()->file);
    icon->setScale(scale, scale);
    icon->setPosition(x, y);
    icon->addToContainer(container);
    const double half = icon->width() / 2.0;

    auto label = base::makeOwned<core::Label>();
    label->init(x, y + half + COUNT_GAP, container, std::to_string(p_pending.count), bag->renderSystem());
    label->setFontSize(COUNT_FONT_SIZE);
    label->setPosition(x, y + half + COUNT_GAP);

    const double dx = x > DRIFT_LEFT_FROM ? -DRIFT : DRIFT;
    core::Label* text = label.get();
    core::QMActuator::create(text, RISE_S,
                             {base::prop(&core::Label::x, &core::Label::setX, x + dx),
                              base::prop(&core::Label::y, &core::Label::setY, y - RISE + half + COUNT_GAP),
                              base::prop(&core::Label::alpha, &core::Label::setAlpha, FADED)})
        ->onComplete(this, [this, text] { release(text); });
    auto* picture = static_cast<core::iDisplayObject*>(icon.get());
    core::QMActuator::create(
        picture, RISE_S,
        {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, x + dx),
         base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, y - RISE),
         base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, GROWN * scale),
         base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, GROWN * scale),
         base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, FADED)})
        ->onComplete(this, [this, picture] { release(picture); });

    auto stars = base::makeOwned<RewardStarsEffect>(container, bag, x, y);
    RewardStarsEffect* trail = stars.get();
    core::QMActuator::create(trail, RISE_S,
                             {base::prop(&RewardStarsEffect::x, &RewardStarsEffect::setX, x + dx),
                              base::prop(&RewardStarsEffect::y, &RewardStarsEffect::setY, y - RISE),
                              base::prop(&RewardStarsEffect::fade, &RewardStarsEffect::setFade, 0.0)})
        ->onUpdate(trail, &RewardStarsEffect::update)
        .onComplete(this, [this, trail] { release(trail); });

    m_shown.push_back(std::move(icon));
    m_shown.push_back(std::move(label));
    m_shown.push_back(std::move(stars));
}

void FlyingResources::release(const base::Object* p_object) {
    std::erase_if(m_shown, [p_object](const base::Owned<base::Object>& p_o) { return p_o.get() == p_object; });
}

void FlyingResources::_destroy() {
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->renderSystem() != nullptr) {
        bag->renderSystem()->removeFromUpdate(this, &FlyingResources::onTick);
    }
    std::vector<base::Owned<FlyingResource>> flights = std::move(m_flights);
    m_flights.clear();
    flights.clear();
    std::vector<base::Owned<base::Object>> shown = std::move(m_shown);
    m_shown.clear();
    shown.clear();
    QMGuiElement::_destroy();
}

}  // namespace gui
