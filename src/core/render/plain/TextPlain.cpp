/*
 * Implements a text as one container that holds a text field. Setters write straight into that
 * container, which is both drawn and hit by the mouse, and its clicks are forwarded to the text's
 * own signal. Once _destroy has dropped the container, setters do nothing and sizes read 0.
 */
#include "core/render/plain/TextPlain.h"

#include "base/Numbers.h"
#include "runtime/BuiltinFont.h"

namespace core {

TextPlain::TextPlain() : m_field(std::make_shared<PlainContainer>()) {
    // The two empty options leave the box unset, so the measured text decides what the field
    // covers.
    m_field->textField = PlainContainer::TextField{"", FONT_SIZE, COLOUR, std::nullopt, std::nullopt};
    m_field->signalOnClick.add(this, &TextPlain::onClick);
}

void TextPlain::_destroy() {
    if (m_field) {
        m_field->removeFromParent();
        // Others may still share the container, so its link back to this object is cut before it
        // is let go.
        m_field->signalOnClick.removeAll();
        m_field.reset();
    }
    m_click.removeAll();
    m_live = false;
    iText::_destroy();
}

void TextPlain::setVisible(bool p_visible) {
    if (m_field) m_field->visible = p_visible;
}

void TextPlain::setScaleX(double p_scale) {
    if (m_field) m_field->scaleX = p_scale;
}

void TextPlain::setScaleY(double p_scale) {
    if (m_field) m_field->scaleY = p_scale;
}

void TextPlain::setPosition(double p_x, double p_y) {
    setX(p_x);
    setY(p_y);
}

void TextPlain::setX(double p_x) {
    if (m_field) m_field->x = p_x;
}

void TextPlain::setY(double p_y) {
    if (m_field) m_field->y = p_y;
}

void TextPlain::setMouseEnabled(bool p_enabled) {
    if (m_field) m_field->mouseEnabled = p_enabled;
}

void TextPlain::setAlpha(double p_alpha) {
    if (m_field) m_field->alpha = p_alpha;
}

void TextPlain::setText(const std::string& p_text) {
    if (m_field) m_field->textField->text = p_text;
}

int TextPlain::width() const {
    if (!m_field) return 0;
    // Measured without scale or box, so setWidth does not change the result.
    return base::truncate(runtime::BuiltinFont::measure(m_field->textField->text, m_field->textField->size));
}

int TextPlain::height() const {
    if (!m_field || m_field->textField->text.empty()) return 0;
    return base::truncate(m_field->textField->size);
}

void TextPlain::setWidth(int p_width) {
    if (m_field) m_field->textField->boxWidth = p_width;
}

void TextPlain::setHeight(int p_height) {
    if (m_field) m_field->textField->boxHeight = p_height;
}

}  // namespace core
