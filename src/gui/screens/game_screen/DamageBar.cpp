/*
 * Shows a text over an offset shadow and, on request, swells it while its colour moves away from
 * white. A multiplier is turned into a tempo and a target colour, and a single tween then drives
 * the scale and the three colour channels together. The channels reach only the front label, so
 * the shadow keeps its own colour throughout.
 */
#include "gui/screens/game_screen/DamageBar.h"

#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

DamageBar::DamageBar(core::iGuiModules* p_modules) : QMGuiElement(p_modules, 0, 0) {}

// A value with no exact match, 2 among them, falls through to the last and fastest entry.
DamageBar::Pulse DamageBar::pulseFor(double p_multiplier) {
    // Multipliers are compared exactly: the configuration gives these values.
    if (p_multiplier == 1.25) return {0.55, 255, 255, 255};
    if (p_multiplier == 1.5) return {0.5, 255, 220, 100};
    if (p_multiplier == 1.75) return {0.45, 255, 150, 80};
    return {0.4, 255, 80, 80};
}

void DamageBar::_init() {
    QMGuiElement::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    m_labelShadow = base::makeOwned<core::Label>();
    m_labelShadow->init(0, SHADOW_OFFSET, m_container.get(), "", render);
    m_labelShadow->setFontSize(FONT_SIZE);
    m_labelShadow->setColor(FontColor::SHADOW);
    m_label = base::makeOwned<core::Label>();
    m_label->init(0, 0, m_container.get(), "", render);
    m_label->setFontSize(FONT_SIZE);
}

void DamageBar::_destroy() {
    m_label = nullptr;
    m_labelShadow = nullptr;
    QMGuiElement::_destroy();
}

void DamageBar::setText(const std::string& p_text) {
    if (!m_label || !m_labelShadow) return;
    m_label->setText(p_text);
    // Centres the text on the element's origin: a width of 60 gives x = -30, and the shadow then
    // lands at (-28, 2). The width has to be read after the new text is set.
    m_label->setX(-m_label->width() / 2.0);
    m_labelShadow->setText(p_text);
    m_labelShadow->setPosition(m_label->x() + SHADOW_OFFSET, SHADOW_OFFSET);
}

std::string DamageBar::text() const { return m_label ? m_label->text() : std::string(); }

void DamageBar::setVisible(bool p_visible) {
    // The colour stays as the last pulse left it; startTween whitens the text before the next one.
    if (!p_visible) {
        m_multiplier = 0;
        setScale(1, 1);
    }
    QMGuiElement::setVisible(p_visible);
}

base::Ref<core::QMActuator> DamageBar::startTween(double p_multiplier, double p_scale) {
    const Pulse pulse = pulseFor(p_multiplier);
    // Starting from white, 1.25 changes only the size, while 1.5 takes green down to 220 / 255,
    // about 0.86, and blue to about 0.39.
    if (m_label) m_label->setFontColor(1, 1, 1);
    base::Ref<core::QMActuator> tween =
        core::QMActuator::create(this, pulse.seconds,
                                 {base::prop(&DamageBar::scaleX, &DamageBar::setScaleX, p_scale),
                                  base::prop(&DamageBar::scaleY, &DamageBar::setScaleY, p_scale),
                                  base::prop(&DamageBar::red, &DamageBar::setRed, pulse.red / 255),
                                  base::prop(&DamageBar::green, &DamageBar::setGreen, pulse.green / 255),
                                  base::prop(&DamageBar::blue, &DamageBar::setBlue, pulse.blue / 255)},
                                 false);
    // The leg runs out and back without end: at 1.5, half a second each way.
    if (core::QMActuator* running = tween.live()) running->repeat().reflect();
    return tween;
}

double DamageBar::red() const { return m_label ? m_label->red() : 1; }
double DamageBar::green() const { return m_label ? m_label->green() : 1; }
double DamageBar::blue() const { return m_label ? m_label->blue() : 1; }
void DamageBar::setRed(double p_value) {
    if (m_label) m_label->setRed(p_value);
}
void DamageBar::setGreen(double p_value) {
    if (m_label) m_label->setGreen(p_value);
}
void DamageBar::setBlue(double p_value) {
    if (m_label) m_label->setBlue(p_value);
}

}  // namespace gui
