/*
 * Keeps two labels with the same text, one as the shadow of the other, and lays them out together.
 * Setters that affect the layout store their value and call invalidate(), which registers a single
 * callback with the render system. That callback reaches render(), which sends the current text
 * through setText() again to wrap and align it. Colour changes apply at once, since they move
 * nothing.
 */
#include "core/gui/components/ShadowLabel.h"

#include <cmath>
#include <stdexcept>

#include "base/Numbers.h"
#include "core/render/iRenderSystem.h"

namespace core {

namespace {

template <std::size_t N>
bool allowed(const std::array<const char*, N>& p_values, const std::string& p_value) {
    // The comparison is by content, because p_value is a std::string; a pointer comparison would
    // miss equal texts.
    for (const char* value : p_values) {
        if (p_value == value) return true;
    }
    return false;
}

template <std::size_t N>
std::string joined(const std::array<const char*, N>& p_values) {
    std::string out;
    for (const char* value : p_values) out += (out.empty() ? "" : ", ") + std::string(value);
    return out;
}

}  // namespace

// The shadow enters the container before the front text, which keeps it underneath. The closing
// setFontSize() also schedules the first layout; until that runs, both labels stay at 0, 0.
ShadowLabel::ShadowLabel(iGuiModules* p_modules, const std::string& p_text) : GuiElement(p_modules) {
    iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    m_shadow = base::makeOwned<Label>();
    m_shadow->init(0, 0, m_container.get(), p_text, render);
    m_text = base::makeOwned<Label>();
    m_text->init(0, 0, m_container.get(), p_text, render);
    m_text->setFontColor(1, 1, 1);
    m_shadow->setFontColor(0, 0, 0);
    m_shadow->setAlpha(SHADOW_ALPHA);
    setFontSize(1);
}

void ShadowLabel::_destroy() {
    m_text = nullptr;
    m_shadow = nullptr;
    GuiElement::_destroy();
}

void ShadowLabel::setText(const std::string& p_text) {
    if (!m_text || !m_shadow) return;
    if (m_max_width > 0) {
        // The fraction is cut, so 120.9 wraps at 120. Both labels get the same wrap width, which
        // keeps their line breaks identical.
        const int wrap = base::truncate(m_max_width);
        Label::setText(p_text, wrap, *m_shadow);
        Label::setText(p_text, wrap, *m_text);
    } else {
        m_shadow->setAutoSize(true);
        m_text->setAutoSize(true);
        m_shadow->setText(p_text);
        m_text->setText(p_text);
    }
    align();
}

// Only the front text is measured, and the shadow follows at its offset. For a text 100 by 20,
// center and middle give -50, -10 and the default shadow offset gives -48, -8. The vertical names
// tell where the text lies relative to the origin: top puts it above (y = -20), bottom below (y =
// 0).
void ShadowLabel::align() {
    const double w = m_text->width(), h = m_text->height();
    double x = 0;
    if (m_text_align == TEXT_ALIGN_CENTER) x = -w / 2;
    if (m_text_align == TEXT_ALIGN_RIGHT) x = -w;
    double y = -h / 2;
    if (m_vertical_align == VERTICAL_ALIGN_TOP) y = -h;
    if (m_vertical_align == VERTICAL_ALIGN_BOTTOM) y = 0;
    m_text->setPosition(x, y);
    m_shadow->setPosition(x + m_shadowOffsetX, y + m_shadowOffsetY);
}

void ShadowLabel::setFontSize(double p_value) {
    if (!m_text) return;
    m_text->setFontSize(p_value);
    // The shadow takes the size read back from the front text, so both hold the value the label
    // actually kept.
    m_shadow->setFontSize(m_text->fontSize());
    invalidate();
}

void ShadowLabel::setSize(double p_value) {
    if (!m_text) return;
    m_text->setSize(p_value);
    m_shadow->setSize(p_value);
    invalidate();
}

void ShadowLabel::setColor(int p_red, int p_green, int p_blue) {
    setFontColor(p_red / 255.0, p_green / 255.0, p_blue / 255.0);
}

void ShadowLabel::setFontColor(double p_red, double p_green, double p_blue) {
    if (m_text) m_text->setFontColor(p_red, p_green, p_blue);
}

void ShadowLabel::setShadowColor(int p_red, int p_green, int p_blue, double p_alpha) {
    if (!m_shadow) return;
    m_shadow->setFontColor(p_red / 255.0, p_green / 255.0, p_blue / 255.0);
    m_shadow->setAlpha(p_alpha);
}

void ShadowLabel::setWidth(double p_value) {
    m_max_width = p_value;
    invalidate();
}

void ShadowLabel::setShadowOffset(double p_x, double p_y) {
    m_shadowOffsetX = p_x;
    m_shadowOffsetY = p_y;
    invalidate();
}

void ShadowLabel::setTextAlign(const std::string& p_value) {
    // The check comes before the assignment, so a refused value leaves the old alignment and
    // schedules nothing.
    if (!allowed(ALLOWED_TEXT_ALIGNS, p_value)) {
        throw std::invalid_argument("Not allowed text align value: " + p_value + ", use one of [" +
                                    joined(ALLOWED_TEXT_ALIGNS) + "]!");
    }
    m_text_align = p_value;
    invalidate();
}

void ShadowLabel::setVerticalAlign(const std::string& p_value) {
    if (!allowed(ALLOWED_VERTICAL_ALIGNS, p_value)) {
        throw std::invalid_argument("Not allowed vertical align value: " + p_value + ", use one of [" +
                                    joined(ALLOWED_VERTICAL_ALIGNS) + "]!");
    }
    m_vertical_align = p_value;
    invalidate();
}

// The flag is set only when a render system is there to take the callback; otherwise it would stay
// set and block later calls. After setFontSize(2) and setWidth(200) in one tick, the second call
// returns at the flag, and the one layout uses both values.
void ShadowLabel::invalidate() {
    if (m_isDirty || m_destroyed) return;
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return;
    m_isDirty = true;
    m_modules->renderSystem()->addToUpdate(this, &ShadowLabel::onRenderUpdate, true);
}

void ShadowLabel::onRenderUpdate() {
    // A layout done in between (render()) leaves nothing to do.
    if (!m_isDirty) return;
    render();
}

void ShadowLabel::render() {
    m_isDirty = false;
    if (m_text) setText(m_text->text());
}

// The shadow's offset is not counted, and the absolute value keeps the size positive in a mirrored
// container.
double ShadowLabel::width() const {
    return m_text ? m_text->width() * std::abs(m_container ? m_container->scaleX() : 1) : 0;
}

double ShadowLabel::height() const {
    return m_text ? m_text->height() * std::abs(m_container ? m_container->scaleY() : 1) : 0;
}

}  // namespace core
