/*
 * Draws one item as an animated clip, a still icon or both, inside a container that sits in the
 * parent layer. Installing a clip also sets the names of the states it supports, and a show method
 * whose state name is unset does nothing, except that idle falls back to tap. Tap and jump arm an
 * end callback that leads back to idle, and onFrame replays idle after a random pause. Without a
 * render system there is no container, hence no clip or icon, and every drawing call passes
 * without effect. getPuppetExplode supplies the die clip, which leaves this object's ownership.
 */
#include "game/grid/GridItemGraphics.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/Switches.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "core/utils/MathUtil.h"
#include "game/grid/Grid.h"

namespace game {

namespace {

constexpr int MS_PER_S = 1000;
// Seven stems times five colours; a new group of boosts needs this count and BOOST_STEMS changed
// together, since validBoost guards the table lookups.
constexpr int BOOST_COUNT = 35;
constexpr int BOOSTS_PER_KIND = 5;

// The order follows the colour ids from FIRST_COLOUR on: id 5 is the first entry and id 9 the
// last.
constexpr std::array<const char*, 5> UNIT_CLIPS{"An_Unit_Green_1", "An_Unit_Blue_1", "An_Unit_Red_1",
                                                "An_Unit_Violet_1", "An_Unit_Yellow_1"};
constexpr std::array<const char*, 5> COLOUR_NAMES{"Green", "Blue", "Red", "Violet", "Yellow"};
// The animation stem of each group of five boost ids, in id order.
constexpr std::array<const char*, 7> BOOST_STEMS{"Horizontal_Call", "Vertical_Call",   "Recolor", "Enemy_Damage",
                                                 "Picker",          "Enemy_Activator", "Picker"};

constexpr const char* IDLE = "idle";
constexpr const char* TAP = "tap";
constexpr const char* GLOW = "tap_glow";
constexpr const char* JUMP = "jump";
constexpr const char* SHAKE = "shake";
constexpr const char* SLEEP = "blocked";
constexpr const char* DIE = "die";

bool validBoost(int p_boostId) { return p_boostId >= 1 && p_boostId <= BOOST_COUNT; }

}  // namespace

// Id 7 gives index 2, "An_Unit_Red_1". An id outside the range gives an empty name, which
// setPuppet takes as nothing to load.
std::string GridItemGraphics::unitClipName(int p_colour) {
    if (p_colour < GridItem::FIRST_COLOUR || p_colour > GridItem::LAST_COLOUR) return {};
    return UNIT_CLIPS[static_cast<std::size_t>(p_colour - GridItem::FIRST_COLOUR)];
}

// The clip depends on the colour alone, so boosts of different kinds share it: ids 3 and 8 both
// give "An_Boost_Red_1".
std::string GridItemGraphics::boostClipName(int p_boostId) {
    if (!validBoost(p_boostId)) return {};
    return std::string("An_Boost_") + COLOUR_NAMES[static_cast<std::size_t>((p_boostId - 1) % BOOSTS_PER_KIND)] + "_1";
}

// Ids start at 1, so one is taken off before dividing; otherwise id 5 would fall into the second
// group. Id 8 becomes 7: group 7 / 5 = 1 and colour 7 % 5 = 2, giving
// "An_Boost_Vertical_Call_Red_1_tap".
std::string GridItemGraphics::boostTapAnimation(int p_boostId) {
    if (!validBoost(p_boostId)) return {};
    const auto group = static_cast<std::size_t>((p_boostId - 1) / BOOSTS_PER_KIND);
    const auto colour = static_cast<std::size_t>((p_boostId - 1) % BOOSTS_PER_KIND);
    return std::string("An_Boost_") + BOOST_STEMS[group] + "_" + COLOUR_NAMES[colour] + "_1_tap";
}

GridItemGraphics::GridItemGraphics(const GridServices& p_services, core::iDisplayObject* p_parentContainer)
    : m_services(p_services), m_parentContainer(p_parentContainer) {
    // The container stays null here, and the other methods test it, or the clip that needs it,
    // before drawing.
    if (m_services.renderSystem == nullptr) return;
    m_container = m_services.renderSystem->createContainer();
    if (m_parentContainer != nullptr) m_parentContainer->add(m_container.get());
}

void GridItemGraphics::scalePuppet(core::iPuppet& p_puppet) const {
    const double scale = Grid::gridScale * m_services.assetsScale();
    p_puppet.setScale(scale, scale);
}

void GridItemGraphics::startIdleCountdown(int p_minSeconds, int p_maxSeconds) {
    m_timeToReplayIdle = core::MathUtil::intervalRandomInt(p_minSeconds, p_maxSeconds) * MS_PER_S;
}

// Replaces the clip and resets all state names, since a boost clip may have cleared some of them.
// An icon set earlier stays.
void GridItemGraphics::setPuppet(int p_colour) {
    if (!m_container) return;
    m_puppet = nullptr;
    m_isBoost = false;
    m_idle_state = IDLE;
    m_tap_state = TAP;
    m_glow_state = GLOW;
    m_jump_state = JUMP;
    m_shake1_state = SHAKE;
    m_shake2_state = SHAKE;
    m_sleep_state = SLEEP;
    m_puppet = m_services.renderSystem->createPuppet();
    const std::string name = unitClipName(p_colour);
    if (m_services.clips != nullptr && !name.empty()) {
        m_services.clips->loadClip(*m_puppet, name, UNIT_FOLDER);
    }
    scalePuppet(*m_puppet);
    // A new unit always moves, whatever the effects switch.
    m_puppet->setState(IDLE, false);
    m_puppet->playAnimation();
    // Kept as the colour of the unit clip; GridItem reads it when the explosion starts.
    m_poolID = p_colour;
    m_container->add(m_puppet.get());
    // Idle was started without looping, so this countdown is what makes it play again.
    startIdleCountdown(FIRST_IDLE_MIN_S, FIRST_IDLE_MAX_S);
}

void GridItemGraphics::setBoostPuppet(int p_boostId) {
    if (!m_container) return;
    m_puppet = nullptr;
    m_puppet = createTapPuppet(p_boostId);
    m_boostId = p_boostId;
    const std::string tap = boostTapAnimation(p_boostId);
    m_tap_state = tap;
    m_glow_state = tap + "glow";
    // Without an idle state the countdown in onFrame never runs for a boost, and its jump, shake
    // and sleep calls do nothing.
    m_idle_state.reset();
    m_jump_state.reset();
    m_shake1_state.reset();
    m_shake2_state.reset();
    m_sleep_state.reset();
    m_isBoost = true;
}

// Adds the clip to the container but leaves ownership with the caller and m_puppet alone, so
// setBoostPuppet can keep the result while others use it as an extra clip.
base::Owned<core::iPuppet> GridItemGraphics::createTapPuppet(int p_boostId) {
    if (!m_container) return nullptr;
    auto puppet = m_services.renderSystem->createPuppet();
    const std::string clip = boostClipName(p_boostId);
    if (m_services.clips != nullptr && !clip.empty()) {
        m_services.clips->loadClip(*puppet, clip, BOOST_FOLDER, BOOST_PAGE);
    }
    puppet->setState(boostTapAnimation(p_boostId), false);
    puppet->playAnimation();
    scalePuppet(*puppet);
    m_container->add(puppet.get());
    return puppet;
}

void GridItemGraphics::setIcon(const std::string& p_texture, double p_iconScale) {
    if (!m_container) return;
    m_icon = m_services.renderSystem->createSprite();
    m_icon->initialize(p_texture);
    const double scale = Grid::gridScale * m_services.assetsScale() * p_iconScale;
    m_icon->setScale(scale, scale);
    m_icon->addToContainer(m_container.get());
}

void GridItemGraphics::setAlpha(double p_value) {
    if (m_container) m_container->setAlpha(p_value);
}

double GridItemGraphics::alpha() const { return m_container ? m_container->alpha() : 1; }

void GridItemGraphics::setVisible(bool p_visible) {
    if (m_container) m_container->setVisible(p_visible);
}

bool GridItemGraphics::visible() const { return m_container && m_container->visible(); }

void GridItemGraphics::setIconPosition(double p_x, double p_y) {
    if (m_container) m_container->setPosition(p_x, p_y);
}

// The factor applies to the icon's current scale, so calls add up: 1.2 twice gives 1.44 times the
// start. The clip is not resized; the factor only chooses its animation.
void GridItemGraphics::setScale(double p_factor) {
    if (m_icon) {
        const double scale = m_icon->scaleX() * p_factor;
        m_icon->setScale(scale, scale);
    }
    // An exact comparison, so the glow needs the SELECTED_SCALE constant itself; any other factor
    // plays the tap animation.
    if (p_factor == GridTile::SELECTED_SCALE) {
        showShineAnimation(false);
    } else if (m_puppet) {
        showTapAnimation();
    }
}

// Adds to the icon's scale instead of multiplying it: 0.5 with an amount of 0.1 becomes 0.6.
void GridItemGraphics::addScale(double p_amount) {
    if (!m_icon) return;
    const double scale = m_icon->scaleX() + p_amount;
    m_icon->setScale(scale, scale);
}

// Needs a clip; the callers check m_puppet first.
void GridItemGraphics::play(const std::string& p_state, bool p_loop, bool p_always) {
    m_puppet->setState(p_state, p_loop);
    if (core::Switches::EFFECTS_ENABLED || p_always) {
        m_puppet->playAnimation();
        return;
    }
    // The first pose of the state, held still: no end callback comes.
    m_puppet->playAnimation();
    m_puppet->update(0);
    m_puppet->stopAnimation();
}

// The state name is copied into the callback, as the stored name can be reset before the animation
// ends.
void GridItemGraphics::armReturnToIdle(const std::string& p_state) {
    m_puppet->addOnEndCallback(this, [this, p_state](core::iPuppet&) { onReturnToIdle(p_state); });
}

void GridItemGraphics::onReturnToIdle(const std::string& p_state) {
    // The slot is shared by every state: act only for the state armed for, and
    // only while the unit is seen.
    if (!m_puppet || m_puppet->state() != p_state || !visible()) return;
    // Only reached when the return to idle goes ahead; the early exit above leaves the callback
    // armed.
    m_puppet->removeEndCallback();
    showIdleAnimation(false);
}

// With effects off the pose is held and no end arrives, so the unit stays in the tap state until
// another call changes it.
void GridItemGraphics::showTapAnimation() {
    if (!m_puppet || !m_tap_state) return;
    play(*m_tap_state, false);
    armReturnToIdle(*m_tap_state);
}

void GridItemGraphics::showJumpAnimation() {
    // A jump starts only from idle, so it cannot cut off a tap, a shake or the sleep under a jail.
    if (!m_puppet || !m_jump_state || !m_idle_state || m_puppet->state() != *m_idle_state) return;
    play(*m_jump_state, false);
    armReturnToIdle(*m_jump_state);
}

// With p_once the first pose is held still; without it the glow plays through, if effects are on.
// Neither way arms a return to idle, so the glow state stays until another call replaces it.
void GridItemGraphics::showShineAnimation(bool p_once) {
    if (!m_puppet || !m_glow_state) return;
    if (!p_once) {
        play(*m_glow_state, false);
        return;
    }
    m_puppet->setState(*m_glow_state, false);
    m_puppet->playAnimation();
    m_puppet->update(0);
    m_puppet->stopAnimation();
}

void GridItemGraphics::showSleepAnimation() {
    if (!m_puppet || !m_sleep_state) return;
    play(*m_sleep_state, true);
}

// Moves the clip sideways without touching its animation state: the tween drives setRattlePhase
// from 0 to 1.
void GridItemGraphics::rattle() {
    if (!m_puppet || !core::Switches::EFFECTS_ENABLED) return;
    m_rattlePhase = 0;
    core::QMActuator::create(this, RATTLE_SECONDS,
                             {base::prop(&GridItemGraphics::rattlePhase, &GridItemGraphics::setRattlePhase, 1.0)});
}

void GridItemGraphics::setRattlePhase(double p_phase) {
    m_rattlePhase = p_phase;
    // The clip can be handed away while the tween still runs.
    if (!m_puppet) return;
    const double swing = std::sin(p_phase * RATTLE_SWINGS * 2 * std::numbers::pi);
    // The swing shrinks as the phase grows. At phase 0 the sine is 0 and at phase 1 the last
    // factor is 0, so the clip starts and ends at x 0; halfway the widest possible swing is half
    // of RATTLE_UNITS.
    m_puppet->setX(RATTLE_UNITS * swing * (1 - p_phase));
}

void GridItemGraphics::showShakeAnimation(int p_kind) {
    const auto& name = p_kind == 2 ? m_shake2_state : m_shake1_state;
    // A shake already playing is not restarted. It loops, so it lasts until another call changes
    // the state.
    if (!m_puppet || !name || m_puppet->state() == *name) return;
    play(*name, true);
}

// A clip without an idle state plays its tap instead. With p_replay the current state starts over,
// which onFrame uses once it has checked that this state is idle. Otherwise an idle already
// playing is left to run.
void GridItemGraphics::showIdleAnimation(bool p_replay) {
    if (m_puppet) {
        if (!m_idle_state) {
            if (m_tap_state) play(*m_tap_state, false);
        } else if (p_replay) {
            play(m_puppet->state(), false);
        } else if (m_puppet->state() != *m_idle_state) {
            // This path does not go through play, so idle moves even with effects off.
            m_puppet->stopAnimation();
            m_puppet->setState(*m_idle_state, false);
            m_puppet->playAnimation();
        }
    }
    startIdleCountdown(IDLE_MIN_S, IDLE_MAX_S);
}

void GridItemGraphics::resetAnimation() {
    if (m_puppet) showIdleAnimation(false);
}

// Ends only a jump, unlike resetAnimation, so a sleeping or shaking unit keeps its state.
void GridItemGraphics::resetJumpAnimation() {
    if (m_puppet && m_jump_state && m_puppet->state() == *m_jump_state) showIdleAnimation(false);
}

void GridItemGraphics::onFrame(int p_milliseconds) {
    // The countdown stands still while the item is hidden or in another state.
    if (!m_puppet || !m_idle_state || m_puppet->state() != *m_idle_state || !visible() || m_timeToReplayIdle <= 0) {
        return;
    }
    // With 20 ms left, a 16 ms frame leaves 4; the next gives -12, so idle replays and
    // showIdleAnimation draws a new pause.
    m_timeToReplayIdle -= p_milliseconds;
    if (m_timeToReplayIdle <= 0) showIdleAnimation(true);
}

void GridItemGraphics::moveToContainer(core::iDisplayObject* p_container) {
    if (!m_container || p_container == nullptr) return;
    if (m_parentContainer != nullptr) m_parentContainer->remove(m_container.get());
    p_container->add(m_container.get());
    // Must follow the move, because getPuppetExplode puts the die clip into this layer.
    m_parentContainer = p_container;
}

base::Owned<core::iPuppet> GridItemGraphics::getPuppetExplode() {
    if (!m_container || !m_puppet) return nullptr;
    // The die clip goes into the parent layer beside the container, so it needs the container's
    // position to appear in the same place.
    const double x = m_container->x();
    const double y = m_container->y();
    if (m_isBoost) {
        auto die = m_services.renderSystem->createPuppet();
        if (m_services.clips != nullptr) {
            m_services.clips->loadClip(*die, BOOST_DIE_CLIP, BOOST_FOLDER);
        }
        die->setState(BOOST_DIE_CLIP, false);
        die->playAnimation();
        scalePuppet(*die);
        if (m_parentContainer != nullptr) m_parentContainer->add(die.get());
        die->setPosition(x, y);
        // Stays hidden until GridItem::showExplodeAnimation shows it. The boost's normal clip
        // remains in m_puppet and goes with this object.
        die->setVisible(false);
        return die;
    }
    // The unit's own clip becomes the die clip. m_puppet is null from here on, so later show calls
    // do nothing.
    base::Owned<core::iPuppet> clip = std::move(m_puppet);
    // An armed return to idle holds a pointer to this object, which the clip is about to outlive.
    clip->removeEndCallback();
    clip->setPosition(x, y);
    clip->setState(DIE, false);
    clip->playAnimation();
    // Taken out of the container first, since the container goes when the look is dropped while
    // the clip plays on in the parent layer.
    m_container->remove(clip.get());
    if (m_parentContainer != nullptr) m_parentContainer->add(clip.get());
    return clip;
}

std::string GridItemGraphics::state() const { return m_puppet ? m_puppet->state() : std::string(); }

// Keeps no pool: the clip is freed at once and the colour is ignored.
void GridItemGraphics::addToPool(int, base::Owned<core::iPuppet> p_clip) { p_clip = nullptr; }

void GridItemGraphics::_destroy() {
    // The clip and the icon are released before the container that shows them.
    m_puppet = nullptr;
    m_icon = nullptr;
    m_container = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
