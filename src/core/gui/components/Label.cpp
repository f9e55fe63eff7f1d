/*
 * Shows a text object inside a content container and measures how high a wrapped text will be.
 * Position, visibility, alpha and rotation act on the container, while size is the scale of the
 * text object and color is set on its node. Widths and heights are therefore kept in font units
 * and multiplied by the size when read. init has to run first: until then setters do nothing and
 * getters return defaults.
 */
#include "core/gui/components/Label.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "core/render/iRenderSystem.h"
#include "core/render/ostrel/NodeHandle.h"
#include "ostrel/Node.h"

namespace core {

namespace {
double clamp01(double p_value) { return std::clamp(p_value, 0.0, 1.0); }
bool isBreak(char32_t p_c) { return p_c == U'\n' || p_c == U'\r'; }
}  // namespace

void Label::init(double p_x, double p_y, iDisplayObject* p_parent, const std::string& p_text,
                 iRenderSystem* p_renderSystem, const std::string& p_font) {
    // Without a render system neither object is made, and the label keeps answering with defaults
    // such as width 0 and size 1.
    if (p_renderSystem == nullptr) return;
    m_contentContainer = p_renderSystem->createContainer();
    m_contentContainer->setPosition(p_x, p_y);
    m_text = p_renderSystem->createText(p_font);
    setText(p_text);
    if (m_text) m_contentContainer->add(m_text.get());
    addToContainer(p_parent);
}

void Label::_destroy() {
    // Must come first, as detaching needs the content container that is released below.
    removeFromContainer();
    m_text = nullptr;
    m_contentContainer = nullptr;
    base::Object::_destroy();
}

// Wraps the text by words to find its height, using the label itself as the measuring tool, then
// leaves the label with that text in a box of p_width by the height returned. Set the size and
// line space beforehand, since both enter the result.
int Label::setText(const std::string& p_text, int p_width, Label& p_label) {
    // Auto size makes the text object report the natural width and height of what it is given, not
    // those of a fixed box.
    p_label.setAutoSize(true);
    p_label.setText(MEASURE_TEXT);
    const int lineHeight = base::truncate(p_label.height() + p_label.lineSpace());
    // Starts at one line, so even an empty text takes the height of a line.
    int total = lineHeight;
    p_label.setText("");

    // A line is measured whole, in font units, as the text object breaks it:
    // word widths cut one by one add up to less than the line, and a line the
    // measure missed would fall outside the box and not be drawn.
    const double scale = p_label.size();
    // Rounded up as in setWidth, so that the lines are measured against the same box the label
    // gets at the end.
    const int box = scale != 0 ? base::truncate(std::ceil(p_width / scale - 1e-9)) : 0;
    auto fits = [&](const std::vector<char32_t>& p_line) {
        // Overwrites the label's text on each try, which is why the real text is set again at the
        // end.
        p_label.setText(base::utf8::encode(p_line));
        return p_label.textObject() == nullptr || p_label.textObject()->width() <= box;
    };
    const std::vector<char32_t> characters = base::utf8::decode(p_text);
    std::vector<char32_t> line;
    std::vector<char32_t> word;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        const bool last = i + 1 == characters.size();
        if (c != U' ' && !isBreak(c)) word.push_back(c);
        // A word is complete at a space, at a break or at the last character; the last one has to
        // fall through, or the final word would not be counted.
        if (c != U' ' && !isBreak(c) && !last) continue;
        if (!word.empty()) {
            std::vector<char32_t> candidate = line;
            candidate.insert(candidate.end(), word.begin(), word.end());
            if (line.empty()) {
                // A word wider than the box takes a line of its own.
                if (!fits(candidate)) total += lineHeight;
                line = std::move(candidate);
            } else if (fits(candidate)) {
                line = std::move(candidate);
            } else {
                // The word opens a new line: if "aa bb" fits but "aa bb cc" does not, the total
                // grows from one line to two and the line goes on as "cc".
                total += lineHeight;
                line = word;
            }
            word.clear();
        }
        if (isBreak(c)) {
            total += lineHeight;
            // Spaces are kept inside a line because they count in its width, but not at its start
            // after a break.
            line.clear();
        } else if (c == U' ' && !line.empty()) {
            line.push_back(c);
        }
    }
    // Auto size goes off before the box is set, so that the text wraps in the fixed width, and the
    // text itself comes last.
    p_label.setAutoSize(false);
    p_label.setWidth(p_width);
    p_label.setHeight(total);
    p_label.setText(p_text);
    return total;
}

std::string Label::text() const { return m_text ? m_text->text() : ""; }
void Label::setText(const std::string& p_text) {
    if (m_text) m_text->setText(p_text);
}

// Font units times the scale, with the fraction dropped.
int Label::width() const { return m_text ? base::truncate(m_text->width() * size()) : 0; }
int Label::height() const { return m_text ? base::truncate(m_text->height() * size()) : 0; }

// The box is whole font units: rounded up, so that the label reads the value back.
void Label::setWidth(int p_width) {
    // At size 0.3 a width of 100 is 333.3 units, rounded up to 334, which reads back as 100; 333
    // would read back as 99. The 1e-9 keeps a quotient a hair above a whole number from gaining a
    // unit, and size 0 is skipped because it would divide by zero.
    if (m_text && size() != 0) m_text->setWidth(base::truncate(std::ceil(p_width / size() - 1e-9)));
}
void Label::setHeight(int p_height) {
    if (m_text && size() != 0) m_text->setHeight(base::truncate(std::ceil(p_height / size() - 1e-9)));
}
void Label::setAutoSize(bool p_autoSize) {
    if (m_text) m_text->setAutoSize(p_autoSize);
}

double Label::size() const { return m_text ? m_text->scaleX() : 1; }
void Label::setSize(double p_size) {
    if (!m_text) return;
    // Both axes get the same scale, so size() can read it from X alone.
    m_text->setScaleX(p_size);
    m_text->setScaleY(p_size);
}
double Label::fontSize() const { return m_text ? size() / fontRatio : 1; }
// The inverse of fontSize(), which divides by the same ratio. It changes the scale, so a box set
// earlier now reads as another width and height.
void Label::setFontSize(double p_fontSize) { setSize(p_fontSize * fontRatio); }

double Label::x() const { return m_contentContainer ? m_contentContainer->x() : 0; }
double Label::y() const { return m_contentContainer ? m_contentContainer->y() : 0; }
void Label::setX(double p_x) {
    if (m_contentContainer) m_contentContainer->setX(p_x);
}
void Label::setY(double p_y) {
    if (m_contentContainer) m_contentContainer->setY(p_y);
}
void Label::setPosition(double p_x, double p_y) {
    if (m_contentContainer) m_contentContainer->setPosition(p_x, p_y);
}
bool Label::visible() const { return m_contentContainer && m_contentContainer->visible(); }
void Label::setVisible(bool p_visible) {
    if (m_contentContainer) m_contentContainer->setVisible(p_visible);
}
double Label::alpha() const { return m_contentContainer ? m_contentContainer->alpha() : 1; }
void Label::setAlpha(double p_alpha) {
    if (m_contentContainer) m_contentContainer->setAlpha(p_alpha);
}
void Label::setRotation(double p_radians) {
    if (m_contentContainer) m_contentContainer->setRotation(p_radians);
}

// 0 is red, 1 is green and any other index reads blue. Without a text node the answer is 1.
double Label::channel(int p_index) const {
    const ostrel::Node* node = m_text ? nodeOf(m_text.get()) : nullptr;
    if (node == nullptr) return 1;
    return p_index == 0 ? node->red() : p_index == 1 ? node->green() : node->blue();
}

void Label::setChannel(int p_index, double p_value) {
    ostrel::Node* node = m_text ? nodeOf(m_text.get()) : nullptr;
    if (node == nullptr) return;
    // Values outside 0 to 1 are clamped, so 1.5 is stored as 1.
    const double v = clamp01(p_value);
    if (p_index == 0) node->setRed(v);
    if (p_index == 1) node->setGreen(v);
    if (p_index == 2) node->setBlue(v);
}

void Label::setFontColor(double p_red, double p_green, double p_blue) {
    setChannel(0, p_red);
    setChannel(1, p_green);
    setChannel(2, p_blue);
}
double Label::red() const { return channel(0); }
double Label::green() const { return channel(1); }
double Label::blue() const { return channel(2); }
void Label::setRed(double p_value) { setChannel(0, p_value); }
void Label::setGreen(double p_value) { setChannel(1, p_value); }
void Label::setBlue(double p_value) { setChannel(2, p_value); }

double Label::lineSpace() const { return m_text ? m_text->lineSpace() : 0; }
void Label::setLineSpace(double p_space) {
    if (m_text) m_text->setLineSpace(p_space);
}
void Label::setHAlign(int p_align) {
    if (m_text) m_text->setHAlign(p_align);
}
void Label::setVAlign(int p_align) {
    if (m_text) m_text->setVAlign(p_align);
}
void Label::hAlignLeft() {
    // The alignment codes come from the text object itself, so the label needs no values of its
    // own.
    if (m_text) m_text->setHAlign(m_text->hAlignTypeLeft());
}
void Label::hAlignRight() {
    if (m_text) m_text->setHAlign(m_text->hAlignTypeRight());
}
void Label::hAlignCenter() {
    if (m_text) m_text->setHAlign(m_text->hAlignTypeCenter());
}
void Label::vAlignTop() {
    if (m_text) m_text->setVAlign(m_text->vAlignTypeTop());
}

// Null until init has made the text object, so callers must check before adding a listener.
MouseSignal* Label::signalOnMouseClick() const { return m_text ? m_text->signalOnMouseClick() : nullptr; }
MouseSignal* Label::signalOnMouseDown() const { return m_text ? m_text->signalOnMouseDown() : nullptr; }
MouseSignal* Label::signalOnMouseUp() const { return m_text ? m_text->signalOnMouseUp() : nullptr; }

void Label::addToContainer(iDisplayObject* p_parent) {
    // Leaves the former parent first, so the label hangs in one container at a time; a null parent
    // simply detaches it.
    removeFromContainer();
    if (p_parent == nullptr || !m_contentContainer) return;
    m_container = p_parent;
    p_parent->add(m_contentContainer.get());
}

void Label::removeFromContainer() {
    // live() can give null, and then there is no parent to remove from; the reference is cleared
    // either way, so a second call does nothing.
    if (iDisplayObject* parent = m_container.live(); parent != nullptr && m_contentContainer) {
        parent->remove(m_contentContainer.get());
    }
    m_container.reset();
}

}  // namespace core
