/*
 * Runs each banner line through a chain of tweens: startLine flies it in, pulse swells it at the
 * centre, and flyOut carries it off the far side. Each step is started by the completion of the
 * text's tween before it, while the shadow runs matching tweens that start nothing. Both lines
 * share this code and differ only in direction and height. The labels must exist first, so a
 * banner set up without a render system shows nothing.
 */
#include "gui/screens/menu_screen/TutorialText.h"

#include "base/Tween.h"
#include "core/render/iRenderSystem.h"

namespace gui {

namespace {
constexpr double SHADOW_SHADE = 0.15;
}

TutorialText::TutorialText(core::iGuiModules* p_modules, double p_width, double p_height)
    : QMGuiElement(p_modules, p_width, p_height) {}

void TutorialText::_init() {
    QMGuiElement::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    // Each shadow is created before its text, so that the text lies over it.
    for (auto* label : {&m_lblShadow1, &m_lblTutorialText, &m_lblShadow2, &m_lblTutorialText2}) {
        *label = base::makeOwned<core::Label>();
        (*label)->init(0, 0, m_container.get(), "", render);
        (*label)->setFontSize(START_SIZE);
    }
    m_lblShadow1->setFontColor(SHADOW_SHADE, SHADOW_SHADE, SHADOW_SHADE);
    m_lblShadow2->setFontColor(SHADOW_SHADE, SHADOW_SHADE, SHADOW_SHADE);
}

void TutorialText::showTutorialText(const std::string& p_text, const std::string& p_text2) {
    startLine(Line::Upper, p_text2);
    startLine(Line::Lower, p_text);
}

// The lower line is left as it is, even if an earlier call still has it moving.
void TutorialText::_showTutorialText(const std::string& p_text) { startLine(Line::Upper, p_text); }

// With a banner height of 600 and a text height of 40, the upper line sits at 258 and the lower at
// 342, or at 322 while pulsing.
double TutorialText::centreY(Line p_line, bool p_pulsing) const {
    const double h = text(p_line)->height();
    if (p_line == Line::Upper) return m_height / 2 - h - LINE_GAP;
    return p_pulsing ? m_height / 2 + h / 2 + LINE_GAP : m_height / 2 + h + LINE_GAP;
}

void TutorialText::place(Line p_line, double p_x, double p_y) {
    text(p_line)->setPosition(p_x, p_y);
    shadow(p_line)->setPosition(p_x + SHADOW_OFFSET, p_y + SHADOW_OFFSET);
}

void TutorialText::startLine(Line p_line, const std::string& p_text) {
    core::Label* line = text(p_line);
    core::Label* under = shadow(p_line);
    if (line == nullptr || under == nullptr) return;
    line->setText(p_text);
    under->setText(p_text);
    // Measured after the text is set, since the start and centre positions depend on the new
    // width. With a banner 800 wide and a text of 200, the upper line goes from -200 to 300, the
    // lower from 1000 to 300.
    const double w = line->width();
    const double startX = p_line == Line::Upper ? -w : m_width + w;
    place(p_line, startX, centreY(p_line, false));
    const double centreX = m_width / 2 - w / 2;
    addActuator(FLY_SECONDS, line, {base::prop(&core::Label::x, &core::Label::setX, centreX)})
        .live()
        ->ease(base::ease::quadOut)
        .onComplete(this, &TutorialText::pulse, p_line);
    addActuator(FLY_SECONDS, under, {base::prop(&core::Label::x, &core::Label::setX, centreX + SHADOW_OFFSET)})
        .live()
        ->ease(base::ease::quadOut);
}

void TutorialText::pulse(Line p_line) {
    core::Label* line = text(p_line);
    core::Label* under = shadow(p_line);
    if (line == nullptr) return;
    addActuator(PULSE_SECONDS, line, {base::prop(&core::Label::fontSize, &core::Label::setFontSize, PULSE_SIZE)})
        .live()
        ->reflect()
        .repeat(PULSE_REPEATS)
        .onUpdate(this, &TutorialText::centre, p_line)
        .onComplete(this, &TutorialText::flyOut, p_line);
    addActuator(PULSE_SECONDS, under, {base::prop(&core::Label::fontSize, &core::Label::setFontSize, PULSE_SIZE)})
        .live()
        ->reflect()
        .repeat(PULSE_REPEATS);
}

void TutorialText::centre(Line p_line) {
    if (text(p_line) == nullptr) return;
    place(p_line, m_width / 2 - text(p_line)->width() / 2.0, centreY(p_line, true));
}

// The upper line leaves to the right and the lower to the left, each continuing the way it came.
void TutorialText::flyOut(Line p_line) {
    core::Label* line = text(p_line);
    core::Label* under = shadow(p_line);
    if (line == nullptr) return;
    const double w = line->width();
    const double endX = p_line == Line::Upper ? m_width + w : -w;
    addActuator(FLY_SECONDS, line, {base::prop(&core::Label::x, &core::Label::setX, endX)})
        .live()
        ->ease(base::ease::quadIn);
    addActuator(FLY_SECONDS, under, {base::prop(&core::Label::x, &core::Label::setX, endX + SHADOW_OFFSET)})
        .live()
        ->ease(base::ease::quadIn);
}

void TutorialText::_destroy() {
    m_lblTutorialText = nullptr;
    m_lblShadow1 = nullptr;
    m_lblTutorialText2 = nullptr;
    m_lblShadow2 = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
