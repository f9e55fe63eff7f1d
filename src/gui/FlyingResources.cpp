/*
 * Keeps the flying rewards and the short-lived pictures that rise over a screen. Flights live in
 * m_flights: createFlyingResource() hands out a borrowed pointer, the flight then runs by itself,
 * and onTick() drops it once it has destroyed itself. The other pictures are decoration and credit
 * nothing: they are placed in the caller's container, moved by tweens and held in m_shown until a
 * tween's completion calls release(). Sprites from createTweenSprite() are the exception, since
 * they belong to the caller.
 */
#include "gui/FlyingResources.h"

#include <algorithm>

#include "core/Switches.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/RewardDefinitions.h"

namespace gui {

FlyingResources::FlyingResources(GuiRequirements* p_modules) : QMGuiElement(p_modules) {
    if (GuiRequirements* bag = modules()) bag->renderSystem()->addToUpdate(this, &FlyingResources::onTick);
}

// The flight stays owned here and the caller still has to call init() and fly() on it. The pointer
// must not be used after the flight has ended, since the next tick lets go of it. Returns null
// once this element is destroyed.
FlyingResource* FlyingResources::createFlyingResource() {
    if (m_destroyed) return nullptr;
    m_flights.push_back(base::makeOwned<FlyingResource>(modules()));
    return m_flights.back().get();
}

// Takes the flights' containers out of a layer that is about to go. The flights stay in m_flights,
// so they run on and still credit their rewards.
void FlyingResources::leave(core::iDisplayObject& p_layer) {
    for (const auto& flight : m_flights) {
        if (core::iDisplayObject* shown = flight->container()) p_layer.remove(shown);
    }
}

std::size_t FlyingResources::numFlights() const {
    // Flights that have ended stay in the list until the next tick, so its size alone would count
    // too many.
    return static_cast<std::size_t>(
        std::count_if(m_flights.begin(), m_flights.end(), [](const auto& p_f) { return !p_f->isDestroyed(); }));
}

// Flights that are home have destroyed themselves: let go of them.
void FlyingResources::onTick(int p_milliseconds) {
    QMGuiElement::onUpdate(p_milliseconds);
    // Finished flights are moved out first, which leaves empty entries that are erased below. They
    // are released only when this method returns, by which time m_flights is consistent again.
    std::vector<base::Owned<FlyingResource>> home;
    for (auto& flight : m_flights) {
        if (flight->isDestroyed()) home.push_back(std::move(flight));
    }
    std::erase_if(m_flights, [](const auto& p_flight) { return !p_flight; });
}

void FlyingResources::flyTweenResource(int p_resourceId, int p_count, core::iDisplayObject* p_container, double p_x,
                                       double p_y, double p_delay) {
    if (m_destroyed || !core::Switches::isGRAPHIC_ON) return;
    // The values are captured by copy for the delay, and the container is looked up again in
    // show(): if it has gone by then, nothing is drawn.
    Pending pending{p_resourceId, p_count, p_container, p_x, p_y};
    base::Ref<core::QMActuator> wait = core::QMActuator::create(static_cast<base::Object*>(this), p_delay, {});
    if (core::QMActuator* tween = wait.live()) {
        tween->onComplete(this, [this, pending] { show(pending); });
    } else {
        // With no live tween to wait for, the picture appears at once instead of being lost.
        show(pending);
    }
}

// Builds an icon, its count and a trail of stars, all with the same drift and rise over RISE_S.
// Each has its own tween and is released by that tween's completion.
void FlyingResources::show(const Pending& p_pending) {
    GuiRequirements* bag = modules();
    core::iDisplayObject* container = p_pending.container.live();
    if (m_destroyed || bag == nullptr || container == nullptr || bag->definitionsSystem() == nullptr) return;
    auto reward = bag->definitionsSystem()->rewardDefinitions()->get(p_pending.resourceId);
    if (!reward || !reward->asset()) return;
    const double x = p_pending.x, y = p_pending.y;
    // A definition's scale of 0 means that none was given; used as it is, it would make the icon
    // vanish.
    const double scale = bag->screen()->assetsScale() * (reward->asset()->scale != 0 ? reward->asset()->scale : 1);

    base::Owned<core::iSprite> icon = bag->renderSystem()->createSprite();
    icon->initialize(reward->asset()->file);
    icon->setScale(scale, scale);
    icon->setPosition(x, y);
    icon->addToContainer(container);
    // Read after scaling, so it is half the displayed width. An icon 40 wide puts the count 20
    // plus COUNT_GAP below the icon's position.
    const double half = icon->width() / 2.0;

    auto label = base::makeOwned<core::Label>();
    label->init(x, y + half + COUNT_GAP, container, std::to_string(p_pending.count), bag->renderSystem());
    label->setFontSize(COUNT_FONT_SIZE);
    label->setPosition(x, y + half + COUNT_GAP);

    // Pictures to the right of DRIFT_LEFT_FROM drift left and the others drift right.
    const double dx = x > DRIFT_LEFT_FROM ? -DRIFT : DRIFT;
    core::Label* text = label.get();
    core::QMActuator::create(text, RISE_S,
                             {base::prop(&core::Label::x, &core::Label::setX, x + dx),
                              base::prop(&core::Label::y, &core::Label::setY, y - RISE + half + COUNT_GAP),
                              base::prop(&core::Label::alpha, &core::Label::setAlpha, FADED)})
        ->onComplete(this, [this, text] { release(text); });
    riseAndFade(*icon, x + dx, y - RISE, GROWN * scale);

    // The stars have no picture of their own to move: the tween changes their position and fade,
    // and update() runs on each of its steps.
    auto stars = base::makeOwned<RewardStarsEffect>(container, bag, x, y);
    RewardStarsEffect* trail = stars.get();
    core::QMActuator::create(trail, RISE_S,
                             {base::prop(&RewardStarsEffect::x, &RewardStarsEffect::setX, x + dx),
                              base::prop(&RewardStarsEffect::y, &RewardStarsEffect::setY, y - RISE),
                              base::prop(&RewardStarsEffect::fade, &RewardStarsEffect::setFade, 0.0)})
        ->onUpdate(trail, &RewardStarsEffect::update)
        .onComplete(this, [this, trail] { release(trail); });

    // Without this hand-over the objects would die at the end of the method. Moving the owner
    // leaves the object where it is, so the pointers held by the tweens stay valid.
    m_shown.push_back(std::move(icon));
    m_shown.push_back(std::move(label));
    m_shown.push_back(std::move(stars));
}

namespace {

// The sprite that a resource tween grows and fades.
class TweenSprite : public game::iTweenSprite {
public:
    // Takes over the sprite, which therefore goes when this wrapper is deleted.
    explicit TweenSprite(base::Owned<core::iSprite> p_sprite) : m_sprite(std::move(p_sprite)) {}
    // One axis is enough, because both are set to the same value.
    double scale() const override { return m_sprite->scaleX(); }
    void setScale(double p_scale) override { m_sprite->setScale(p_scale, p_scale); }
    double alpha() const override { return m_sprite->alpha(); }
    void setAlpha(double p_alpha) override { m_sprite->setAlpha(p_alpha); }

private:
    base::Owned<core::iSprite> m_sprite;
};

double assetScale(const game::AssetDefinition& p_asset) { return p_asset.scale != 0 ? p_asset.scale : 1; }

}  // namespace

// Has to hold before makeSprite() is called, which uses modules() and its render system without a
// test of its own.
bool FlyingResources::canShow() const {
    const GuiRequirements* bag = modules();
    return !m_destroyed && core::Switches::isGRAPHIC_ON && bag != nullptr && bag->renderSystem() != nullptr &&
           bag->screen() != nullptr;
}

// The sprite joins the container's display, but the caller receives the ownership and must keep it
// for as long as the picture is needed.
base::Owned<core::iSprite> FlyingResources::makeSprite(const std::string& p_file, core::iDisplayObject& p_container,
                                                       double p_x, double p_y, double p_scale) const {
    base::Owned<core::iSprite> sprite = modules()->renderSystem()->createSprite();
    sprite->initialize(p_file);
    sprite->setScale(p_scale, p_scale);
    sprite->setPosition(p_x, p_y);
    sprite->addToContainer(&p_container);
    return sprite;
}

// A picture rises to its place, grows and fades, and goes when it is there.
void FlyingResources::riseAndFade(core::iDisplayObject& p_picture, double p_x, double p_y, double p_scale) {
    // The caller must put the picture into m_shown, because release() finds it there by its
    // address when the tween completes.
    core::iDisplayObject* picture = &p_picture;
    core::QMActuator::create(picture, RISE_S,
                             {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, p_x),
                              base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, p_y),
                              base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, p_scale),
                              base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, p_scale),
                              base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, FADED)})
        ->onComplete(this, [this, picture] { release(picture); });
}

void FlyingResources::showCollectedBox(core::iDisplayObject& p_container, const game::BoxDefinition& p_box, double p_x,
                                       double p_y) {
    const auto asset = p_box.asset();
    if (!canShow() || !asset) return;
    const double scale = modules()->screen()->assetsScale() * assetScale(*asset);
    base::Owned<core::iSprite> box = makeSprite(asset->file, p_container, p_x, p_y, scale);
    const double dx = p_x > DRIFT_LEFT_FROM ? -DRIFT : DRIFT;
    riseAndFade(*box, p_x + dx, p_y - RISE, GROWN * scale);
    m_shown.push_back(std::move(box));
}

// Shows the icon with its count beside it. Both move by the same offset in the same time, so their
// distance stays constant, and neither fades or grows.
void FlyingResources::showRewardCount(core::iDisplayObject& p_container, const game::RewardDefinition& p_reward,
                                      int p_count, double p_x, double p_y, double p_offsetX, double p_offsetY) {
    const auto asset = p_reward.asset();
    if (!canShow() || !asset) return;
    const double scale = modules()->screen()->assetsScale() * assetScale(*asset);
    base::Owned<core::iSprite> icon = makeSprite(asset->file, p_container, p_x, p_y, scale);

    auto label = base::makeOwned<core::Label>();
    label->init(p_x + REWARD_COUNT_GAP, p_y, &p_container, std::to_string(p_count), modules()->renderSystem());
    label->setFontSize(REWARD_COUNT_FONT_SIZE);
    // Taken after the font size is set, since the height is that of the sized text.
    const double labelY = p_y + label->height() / 2.0;
    label->setPosition(p_x + REWARD_COUNT_GAP, labelY);

    core::Label* text = label.get();
    core::QMActuator::create(text, RISE_S,
                             {base::prop(&core::Label::x, &core::Label::setX, p_x + REWARD_COUNT_GAP + p_offsetX),
                              base::prop(&core::Label::y, &core::Label::setY, labelY + p_offsetY)});
    auto* picture = static_cast<core::iDisplayObject*>(icon.get());
    // The count goes with its icon.
    core::QMActuator::create(picture, RISE_S,
                             {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, p_x + p_offsetX),
                              base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, p_y + p_offsetY)})
        ->onComplete(this, [this, picture, text] {
            // The label's own tween has no completion handler; one callback releases both, so
            // neither outlasts the other.
            release(text);
            release(picture);
        });
    m_shown.push_back(std::move(icon));
    m_shown.push_back(std::move(label));
}

// Returns null when nothing can be drawn, so callers have to test the result. The sprite is not in
// m_shown, and _destroy() leaves it alone.
std::unique_ptr<game::iTweenSprite> FlyingResources::createTweenSprite(core::iDisplayObject* p_container,
                                                                       const std::string& p_file, double p_x,
                                                                       double p_y, double p_scale) {
    if (!canShow() || p_container == nullptr) return nullptr;
    return std::make_unique<TweenSprite>(makeSprite(p_file, *p_container, p_x, p_y, p_scale));
}

void FlyingResources::release(const base::Object* p_object) {
    // Compares addresses only; an object that is not in the list leaves it unchanged.
    std::erase_if(m_shown, [p_object](const base::Owned<base::Object>& p_o) { return p_o.get() == p_object; });
}

void FlyingResources::_destroy() {
    // Each list is emptied into a local one before its objects are released, so a call that comes
    // back here meanwhile, such as release(), finds an empty list and not one that is being
    // cleared. A flight dropped before its pop-out is not credited, as its own _destroy() does not
    // call credit().
    std::vector<base::Owned<FlyingResource>> flights = std::move(m_flights);
    m_flights.clear();
    flights.clear();
    std::vector<base::Owned<base::Object>> shown = std::move(m_shown);
    m_shown.clear();
    shown.clear();
    QMGuiElement::_destroy();
}

}  // namespace gui
