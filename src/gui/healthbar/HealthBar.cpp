/*
 * Shows a wave's health as two bars, the current and the target health, with damage and health
 * texts, and can rock and jitter the whole group. setData() binds the bar to one wave's data,
 * whose signals then redraw the bars. The target bar may drain gradually; the data's tween flag
 * and beforeHP ask for that and are cleared when it is done. Shaking runs on a separate actuator
 * set driven by onTick(). init() must come first, as it creates the sprites, the labels and that
 * set.
 */
#include "gui/healthbar/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/utils/MathUtil.h"
#include "gui/FontColor.h"

namespace gui {

namespace {
constexpr double HP_TEXT_X = -50, HP_TEXT_Y = -9;
constexpr double DAMAGE_TEXT_X = -50, DAMAGE_TEXT_Y = 7;
// Rocking amplitude in radians by multiplier.
constexpr double ROCK_1_5 = 0.02, ROCK_1_75 = 0.03, ROCK_2 = 0.04;
constexpr int JITTER_Y = 2, JITTER_Y_STRONGEST = 3;
}  // namespace

void HealthBar::init(core::iRenderSystem* p_renderSystem, core::iScreen* p_screen, core::iDisplayObject* p_layer,
                     double p_x, double p_y) {
    core::AbstractClass::init();
    m_screen = p_screen;
    m_x = p_x;
    // The rest position includes the offset, because the jitter picks its targets around m_x and
    // m_y.
    m_y = p_y + REST_OFFSET_Y;
    m_actuators = base::makeOwned<core::Actuators>();
    // Without a render system there are no sprites, labels or container, which is why the other
    // methods test for them before drawing.
    if (p_renderSystem == nullptr) return;
    m_container = p_renderSystem->createContainer();
    m_container->setPosition(m_x, m_y);
    if (p_layer != nullptr) p_layer->add(m_container.get());

    const double scale = (m_screen != nullptr ? m_screen->assetsScale() : 0.5) * m_scale;
    auto makeSprite = [&](const char* p_texture) {
        base::Owned<core::iSprite> sprite = p_renderSystem->createSprite();
        sprite->initialize(std::string(p_texture));
        sprite->setScale(scale, scale);
        sprite->addToContainer(m_container.get());
        return sprite;
    };
    m_sprite = makeSprite(BACKGROUND);
    m_sprite2 = makeSprite(CURRENT_BAR);
    m_spriteTarget = makeSprite(TARGET_BAR);
    m_spriteFrame = makeSprite(FRAME);

    auto makeText = [&](double p_x, double p_y, double p_size, const core::TextColor& p_color) {
        auto label = base::makeOwned<core::Label>();
        label->init(p_x, p_y, m_container.get(), "", p_renderSystem);
        label->setFontSize(p_size);
        label->setColor(p_color);
        label->hAlignLeft();
        return label;
    };
    m_labelHPShadow =
        makeText(HP_TEXT_X + TEXT_SHADOW_OFFSET, HP_TEXT_Y + TEXT_SHADOW_OFFSET, HP_FONT_SIZE, FontColor::SHADOW);
    m_labelHP = makeText(HP_TEXT_X, HP_TEXT_Y, HP_FONT_SIZE, FontColor::HEALTH_BAR);
    m_labelDamageShadow = makeText(DAMAGE_TEXT_X + TEXT_SHADOW_OFFSET, DAMAGE_TEXT_Y + TEXT_SHADOW_OFFSET,
                                   DAMAGE_FONT_SIZE, FontColor::SHADOW);
    m_labelDamage = makeText(DAMAGE_TEXT_X, DAMAGE_TEXT_Y, DAMAGE_FONT_SIZE, FontColor::TEXT);

    m_hpText = core::LocalizationSystem::trans("main11");
    m_damageText = core::LocalizationSystem::trans("main240");
    // The texts start hidden and appear with the first damage that is not zero; the bars are not
    // affected.
    setVisible(false);
}

// --- the wave shown ---

void HealthBar::setData(game::HealthBarData* p_data) {
    if (m_destroyed || p_data == nullptr) return;
    game::HealthBarData* shown = m_data.live();
    // The group order identifies a wave, so passing the same wave again neither subscribes twice
    // nor restarts its drain.
    if (shown != nullptr && shown->groupOrder() == p_data->groupOrder()) return;
    // The previous wave's figures are kept for the comparison below. With no previous wave they
    // stay zero, so any wave with health counts as different.
    double current = 0, target = 0;
    int maximum = 0;
    if (shown != nullptr) {
        current = shown->currentHP();
        target = shown->targetHP();
        maximum = shown->maxHP();
        subscribe(*shown, false);
    }
    m_data = p_data;
    if (p_data->destroyed()) return;
    subscribe(*p_data, true);
    for (core::Label* text : {m_labelHP.get(), m_labelHPShadow.get(), m_labelDamage.get(), m_labelDamageShadow.get()}) {
        if (text != nullptr) text->setText("");
    }
    // Another wave than the last one: its bar drains from full.
    if (p_data->currentHP() != current || p_data->targetHP() != target || p_data->maxHP() != maximum) {
        p_data->beforeHP = p_data->maxHP();
        p_data->tween = true;
    }
    // The handlers are called by hand to draw the starting state. The target must come second:
    // onChangeHP() stops a running drain and would cut off the one that onChangeTargetHP() starts
    // here.
    onChangeHP(p_data->currentHP());
    onChangeTargetHP(p_data->targetHP());
    setDamage(0);
}

// Adding and removing cover the same three signals; a handler added to one list must be added to
// the other, or it would stay attached to a wave no longer shown.
void HealthBar::subscribe(game::HealthBarData& p_data, bool p_on) {
    if (p_on) {
        p_data.signalOnChangeHP.add(this, &HealthBar::onChangeHP);
        p_data.signalOnChangeTargetHP.add(this, &HealthBar::onChangeTargetHP);
        p_data.signalOnChangeMaxHP.add(this, &HealthBar::onChangeMaxHP);
    } else {
        p_data.signalOnChangeHP.remove(this, &HealthBar::onChangeHP);
        p_data.signalOnChangeTargetHP.remove(this, &HealthBar::onChangeTargetHP);
        p_data.signalOnChangeMaxHP.remove(this, &HealthBar::onChangeMaxHP);
    }
}

double HealthBar::ratio(double p_health) const {
    game::HealthBarData* data = m_data.live();
    // A maximum of zero or less gives an empty bar and avoids the division. Otherwise 30 of 120
    // gives 0.25, and health above the maximum is held at 1.
    if (data == nullptr || data->maxHP() <= 0) return 0;
    return std::clamp(p_health / data->maxHP(), 0.0, 1.0);
}

void HealthBar::drawBar(core::iSprite& p_bar, double p_ratio) const {
    const double assets = m_screen != nullptr ? m_screen->assetsScale() : 0.5;
    const double scaleX = assets * p_ratio * m_scale;
    p_bar.setScale(scaleX, assets * m_scale);
    // The left end stays put while the right end follows the ratio.
    const double backgroundX = m_sprite ? m_sprite->x() : 0;
    // The shift is half of the span left uncovered, rounded up before halving. If the span were
    // 100 and the bar 40 wide, its x would lie 30 left of the background's; a bar filling the span
    // is not shifted.
    p_bar.setX(backgroundX - core::MathUtil::ceil(FULL_SPAN - BAR_TEXTURE_WIDTH * scaleX) / 2.0);
}

// This ends just the tween: beforeHP and the tween flag in the data stay as they were.
void HealthBar::stopDrain() {
    if (core::QMActuator* drain = m_actuator.live()) drain->remove(false);
    m_actuator.reset();
}

void HealthBar::onChangeHP(double p_value) {
    if (m_destroyed) return;
    stopDrain();
    game::HealthBarData* data = m_data.live();
    if (data == nullptr || !m_sprite2) return;
    // The argument serves only for this test; the width is taken from the data. An empty bar is
    // hidden rather than drawn with a scale of zero.
    if (p_value == 0) {
        m_sprite2->setVisible(false);
        return;
    }
    m_sprite2->setVisible(true);
    drawBar(*m_sprite2, ratio(data->currentHP()));
}

void HealthBar::onChangeTargetHP(double) {
    if (m_destroyed) return;
    stopDrain();
    game::HealthBarData* data = m_data.live();
    if (data == nullptr || !m_spriteTarget) return;
    if (data->targetHP() == 0) {
        m_spriteTarget->setVisible(false);
        return;
    }
    m_spriteTarget->setVisible(true);
    const double r = ratio(data->targetHP());
    // Without the flag the bar jumps straight to its new length.
    if (!data->tween) {
        setTargetRatio(r);
        return;
    }
    const double from = ratio(data->beforeHP);
    // There is no distance to drain, so the request is cleared at once, just as onDrainEnd() would
    // do it.
    if (from == r) {
        data->tween = false;
        data->beforeHP = 0;
        setTargetRatio(r);
        return;
    }
    // The bar is put at its old length first, so the drain sets out from there. With a maximum of
    // 200, beforeHP 200 and a target of 150, it runs from 1.0 to 0.75.
    setTargetRatio(from);
    m_actuator = core::QMActuator::create(this, DRAIN_SECONDS,
                                          {base::prop(&HealthBar::targetRatio, &HealthBar::setTargetRatio, r)});
    if (core::QMActuator* drain = m_actuator.live()) drain->onComplete(this, &HealthBar::onDrainEnd);
}

void HealthBar::setTargetRatio(double p_ratio) {
    // The ratio is stored even when there is no sprite, because the drain reads it back through
    // targetRatio().
    m_targetRatio = p_ratio;
    if (m_spriteTarget && !m_destroyed) drawBar(*m_spriteTarget, p_ratio);
}

void HealthBar::onDrainEnd() {
    m_actuator.reset();
    if (game::HealthBarData* data = m_data.live()) {
        // With the request cleared, later changes of the target are shown at once until some wave
        // asks for a drain again.
        data->tween = false;
        data->beforeHP = 0;
    }
}

// --- texts ---

void HealthBar::setDamage(int p_damage) {
    m_damage = p_damage;
    // Zero damage hides the health text as well as the damage text. They are still rewritten below
    // while a wave is bound.
    setVisible(p_damage != 0);
    if (m_data.live() != nullptr) writeTexts();
}

void HealthBar::writeTexts() {
    game::HealthBarData* data = m_data.live();
    if (data == nullptr || !m_labelHP || !m_labelDamage) return;
    auto place = [](core::Label& p_text, core::Label& p_shadow, const std::string& p_value) {
        p_text.setText(p_value);
        // Half the width to the left centres the text on the container's origin: a width of 80
        // gives x = -40. This replaces the x given in init(), so it must follow setText(), which
        // changes the width.
        p_text.setX(-p_text.width() / 2.0);
        p_shadow.setText(p_value);
        p_shadow.setX(p_text.x() + TEXT_SHADOW_OFFSET);
    };
    place(*m_labelDamage, *m_labelDamageShadow, m_damageText + ": " + std::to_string(m_damage));
    // Rounded up, so a wave with 0.3 health left reads 1 and not 0.
    place(*m_labelHP, *m_labelHPShadow, m_hpText + " " + std::to_string(core::MathUtil::ceil(data->currentHP())));
}

void HealthBar::setVisible(bool p_visible) {
    for (core::Label* text : {m_labelHP.get(), m_labelHPShadow.get(), m_labelDamage.get(), m_labelDamageShadow.get()}) {
        if (text != nullptr) text->setVisible(p_visible);
    }
}

void HealthBar::show() {
    // This switches the whole group, unlike setVisible(), which touches the four labels alone.
    if (m_container) m_container->setVisible(true);
}

void HealthBar::hide(const std::string&) {
    if (m_container) m_container->setVisible(false);
}

// --- rocking and jitter ---

void HealthBar::onTick(int p_milliseconds) {
    if (m_destroyed || !m_actuators) return;
    // Rocking and jitter advance only through this call; the drain is created through QMActuator
    // and is not added to this set.
    m_actuators->onUpdate(p_milliseconds);
}

void HealthBar::shakeParams(double p_grade) {
    if (m_destroyed || !m_container) return;
    // The grades compared here are exactly representable, so plain equality works. A grade other
    // than the three leaves the angle from the last call in place and uses the ordinary jitter.
    m_move = p_grade == 2 ? JITTER_Y_STRONGEST : JITTER_Y;
    if (p_grade == 1.5) m_angle = ROCK_1_5;
    if (p_grade == 1.75) m_angle = ROCK_1_75;
    if (p_grade == 2) m_angle = ROCK_2;
    // The kept handle reads empty once the set has let the tween go.
    if (core::Actuator* rocking = m_rotation.live()) rocking->stop();
    // Starting at one extreme and tweening to the other makes the reflected, repeating tween swing
    // evenly about zero: grade 2 goes from -0.04 to 0.04 and back.
    m_container->setRotation(-m_angle);
    m_rotation = m_actuators->addActuator(
        SHAKE_LEG_SECONDS, m_container.get(),
        {base::prop(&core::iDisplayObject::rotation, &core::iDisplayObject::setRotation, m_angle)});
    if (core::Actuator* rocking = m_rotation.live()) rocking->reflect().repeat();
}

void HealthBar::startShake() {
    if (m_destroyed || !m_container) return;
    jitterStep();
}

void HealthBar::jitterStep() {
    if (m_destroyed || !m_container || !m_actuators) return;
    // Each target is measured from the rest position, not from the current one, so the random
    // steps cannot add up to a drift. At grade 2, y stays within 3 of m_y.
    const double x = m_x + core::MathUtil::intervalRandomInt(-JITTER_X, JITTER_X);
    const double y = m_y + core::MathUtil::intervalRandomInt(-m_move, m_move);
    base::Ref<core::Actuator> step =
        m_actuators->addActuator(SHAKE_LEG_SECONDS, m_container.get(),
                                 {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, x),
                                  base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, y)});
    // Each finished leg starts the next one, so the jitter goes on until its tween is stopped.
    if (core::Actuator* tween = step.live()) tween->onComplete(this, &HealthBar::jitterStep);
}

void HealthBar::stopShake() {
    if (m_container) m_container->setRotation(0);
    // Both the rocking and the current jitter leg belong to this set, so one call ends them
    // together.
    if (m_actuators) m_actuators->stopAll();
    m_rotation.reset();
}

void HealthBar::_destroy() {
    // The actuator set goes first, since its tweens work on the container released further down.
    m_actuators = nullptr;
    stopDrain();
    m_labelHP = nullptr;
    m_labelHPShadow = nullptr;
    m_labelDamage = nullptr;
    m_labelDamageShadow = nullptr;
    m_sprite = nullptr;
    m_sprite2 = nullptr;
    m_spriteTarget = nullptr;
    m_spriteFrame = nullptr;
    m_container = nullptr;
    // The data may outlive this bar, so its signals must not keep handlers that point here.
    if (game::HealthBarData* data = m_data.live()) subscribe(*data, false);
    m_data.reset();
    core::AbstractClass::_destroy();
}

}  // namespace gui
