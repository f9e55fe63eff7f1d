/*
 * Drives a looping hand as a chain of phases: a phase starts a tween, and the end of that tween
 * runs the next phase through runPhase. Both begin and stop raise m_cycle, and a tween that ends
 * with an older number is ignored, so an earlier loop cannot continue into a later one. Tweens run
 * either on the hand's own actuators, advanced by onUpdate, or on the shared tween clock, where
 * their handles also go into the guide's list.
 */
#include "gui/tutorial/GridHand.h"

#include <cmath>

#include "core/render/iScreen.h"
#include "core/render/iSprite.h"
#include "core/tweens/Actuators.h"
#include "core/tweens/QMActuator.h"
#include "game/grid/Grid.h"

namespace gui {

GridHand::GridHand(const core::iScreen* p_screen, core::iSprite* p_hand, TutorialTweens* p_tweens, bool p_ownClock)
    : m_screen(p_screen), m_hand(p_hand), m_tweens(p_tweens), m_ownClock(p_ownClock) {
    // The sprite's scale at this moment becomes the pressed size for all later phases; without a
    // sprite the default of 0.5 stays.
    if (p_hand != nullptr) m_basicScale = p_hand->scaleX();
    m_actuators = base::makeOwned<core::Actuators>();
}

GridHand::~GridHand() { destroy(); }

// Row 3 and column 3 are the middle of the board. With tiles of 40, an app of 400 by 800 and a gui
// scale of 1, cell (3, 3) gives x 200 and y 660 + 20 = 680, and cell (0, 0) gives 80 and 560.
std::pair<double, double> GridHand::cellPoint(const core::iScreen& p_screen, int p_r, int p_c) {
    const double g = p_screen.guiScale();
    const double t = game::Grid::tileSize;
    const double x = p_screen.appWidth() / 2.0 + (p_c - 3) * t;
    const double y = std::floor(p_screen.appHeight() - 3.5 * t) + (p_r - 3) * t + t / 2;
    return {std::trunc(x * g), std::trunc(y * g)};
}

core::iSprite* GridHand::hand() const { return m_hand.live(); }
core::iDisplayObject* GridHand::handObject() const { return hand(); }

bool GridHand::goesOn() const {
    core::iSprite* sprite = hand();
    return !m_destroyed && m_running && sprite != nullptr && sprite->visible();
}

void GridHand::begin() {
    m_running = true;
    // Cuts off a loop still under way when a hand is shown again without a stop.
    ++m_cycle;
    if (core::iSprite* sprite = hand()) sprite->setVisible(true);
}

void GridHand::placeHand(double p_x, double p_y, double p_scale) {
    core::iSprite* sprite = hand();
    if (sprite == nullptr) return;
    sprite->setPosition(p_x, p_y);
    sprite->setScale(p_scale, p_scale);
    sprite->setVisible(true);
}

std::vector<base::TweenValue> GridHand::scaleTo(double p_scale) const {
    return {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, p_scale),
            base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, p_scale)};
}

std::vector<base::TweenValue> GridHand::moveTo(double p_x, double p_y) const {
    return {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, p_x),
            base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, p_y)};
}

void GridHand::runPhase(Phase p_phase, std::uint64_t p_cycle) {
    // A null phase is allowed and means that nothing follows the tween.
    if (p_phase == nullptr || !m_running || p_cycle != m_cycle) return;
    (this->*p_phase)();
}

void GridHand::tween(core::iDisplayObject* p_target, double p_seconds, std::vector<base::TweenValue> p_values,
                     Phase p_next) {
    // The number is captured now, so the end of the tween can be matched to the loop that started
    // it.
    const std::uint64_t cycle = m_cycle;
    if (m_ownClock) {
        base::Ref<core::Actuator> made = p_target != nullptr && !p_values.empty()
                                             ? m_actuators->addActuator(p_seconds, p_target, std::move(p_values))
                                             : m_actuators->addActuator(p_seconds);
        if (core::Actuator* actuator = made.get()) actuator->onComplete(this, &GridHand::runPhase, p_next, cycle);
        return;
    }
    // Two tweens of one object run side by side (the clip and the hand move together).
    base::Ref<core::QMActuator> made = p_target != nullptr
                                           ? core::QMActuator::create(p_target, p_seconds, std::move(p_values), false)
                                           : core::QMActuator::create(this, p_seconds, {}, false);
    if (core::QMActuator* actuator = made.live()) {
        actuator->onComplete(this, [this, p_next, cycle] { runPhase(p_next, cycle); });
        if (m_tweens != nullptr) m_tweens->push_back(made);
    }
}

void GridHand::stop() {
    m_running = false;
    // On the shared clock this number alone breaks the chain: a tween already running there is not
    // stopped here but through the guide's list.
    ++m_cycle;
    if (m_actuators) m_actuators->stopAll();
}

void GridHand::onUpdate(int p_delta) {
    if (m_destroyed || !m_actuators) return;
    m_actuators->onUpdate(p_delta);
}

void GridHand::_destroy() {
    // The hand's tick tweens end at their end values.
    m_actuators = nullptr;
    m_hand = nullptr;
    AbstractClass::_destroy();
}

}  // namespace gui
