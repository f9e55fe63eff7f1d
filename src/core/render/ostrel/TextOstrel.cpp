#include "core/render/ostrel/TextOstrel.h"

#include "base/Numbers.h"
#include "core/Debug.h"
#include "ostrel/Engine.h"

namespace core {

TextOstrel::TextOstrel(const std::string& p_fontName) : m_handle(ostrel::Node::create()) {
    ostrel::Node* n = m_handle.node();
    ostrel::Engine* engine = ostrel::Engine::current();
    ostrel::Text* text = n->addComponent<ostrel::Text>(engine != nullptr ? engine->font(p_fontName) : nullptr);
    text->setVAlign(ostrel::Text::VAlign::Middle);
    text->setHAlign(ostrel::Text::HAlign::Centre);
    text->setAutoSize(true);
    text->setLineSpace(DEFAULT_LINE_SPACE);
    m_text = text;
    n->signalOnMouseClick.add(this, &TextOstrel::onNodeClick);
    n->signalOnMouseUp.add(this, &TextOstrel::onNodeUp);
    n->signalOnMouseDown.add(this, &TextOstrel::onNodeDown);
}

void TextOstrel::_destroy() {
    m_handle.release();
    m_click.removeAll();
    m_down.removeAll();
    m_up.removeAll();
    m_signalsLive = false;
    iText::_destroy();
}

void TextOstrel::onNodeDown(const ostrel::PointerInput& p_input) {
    m_down.dispatch(MouseEvent{this, std::nullopt, p_input.worldX, p_input.worldY});
}

void TextOstrel::onNodeUp(const ostrel::PointerInput& p_input) {
    m_up.dispatch(MouseEvent{this, std::nullopt, p_input.worldX, p_input.worldY});
}

MouseSignal* TextOstrel::signalOnMouseOut() {
    m_silentOuts.push_back(std::make_unique<MouseSignal>());
    return m_silentOuts.back().get();
}

void TextOstrel::add(iDisplayObject* p_child, int p_index) {
    NodeHandle* child = NodeHandle::of(p_child);
    if (m_handle.released() || (child != nullptr && child->released())) return;
    ostrel::Node* parent = m_handle.node();
    if (child == nullptr || parent == nullptr || !child->attachTo(*parent, p_index)) {
        Debug::error("TextOstrel.addChild: Node already disposed.");
    }
}

void TextOstrel::remove(iDisplayObject* p_child) {
    NodeHandle* child = NodeHandle::of(p_child);
    if (m_handle.released() || (child != nullptr && child->released())) return;
    ostrel::Node* parent = m_handle.node();
    if (child == nullptr || parent == nullptr || child->node() == nullptr) {
        Debug::error("TextOstrel.removeChild: Node already disposed.");
        return;
    }
    child->detachFrom(*parent);
}

bool TextOstrel::visible() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr && n->visible();
}

void TextOstrel::setVisible(bool p_visible) {
    if (ostrel::Node* n = use()) n->setVisible(p_visible);
}

double TextOstrel::scaleX() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->scaleX() : 1;
}

double TextOstrel::scaleY() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->scaleY() : 1;
}

void TextOstrel::setScaleX(double p_scale) {
    if (ostrel::Node* n = use()) n->setScaleX(p_scale);
}

void TextOstrel::setScaleY(double p_scale) {
    if (ostrel::Node* n = use()) n->setScaleY(p_scale);
}

void TextOstrel::setPosition(double p_x, double p_y) {
    if (ostrel::Node* n = use()) n->setPosition(p_x, p_y);
}

double TextOstrel::x() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->x() : 0;
}

double TextOstrel::y() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->y() : 0;
}

void TextOstrel::setX(double p_x) {
    if (ostrel::Node* n = use()) n->setX(p_x);
}

void TextOstrel::setY(double p_y) {
    if (ostrel::Node* n = use()) n->setY(p_y);
}

void TextOstrel::setMouseEnabled(bool p_enabled) {
    if (ostrel::Node* n = use()) n->setMouseEnabled(p_enabled);
}

double TextOstrel::alpha() const {
    const ostrel::Node* n = m_handle.node();
    return n != nullptr ? n->alpha() : 1;
}

void TextOstrel::setAlpha(double p_alpha) {
    if (ostrel::Node* n = use()) n->setAlpha(p_alpha);
}

void TextOstrel::setActive(bool p_active) {
    if (ostrel::Node* n = use()) n->setActive(p_active);
}

void TextOstrel::setCameraGroup(int p_group) {
    if (ostrel::Node* n = use()) n->setCameraGroup(static_cast<std::uint32_t>(p_group));
}

// --- The text component's own properties -------------------------------------------

std::string TextOstrel::text() const {
    const ostrel::Text* t = textComponent();
    return t != nullptr ? t->text() : std::string();
}

void TextOstrel::setText(const std::string& p_text) {
    if (use() == nullptr) return;
    if (ostrel::Text* t = textComponent()) t->setText(p_text);
}

int TextOstrel::width() const {
    const ostrel::Text* t = textComponent();
    return t != nullptr ? base::truncate(t->width()) : 0;
}

void TextOstrel::setWidth(int p_width) {
    if (use() == nullptr) return;
    if (ostrel::Text* t = textComponent()) t->setBox(p_width, t->boxHeight());
}

int TextOstrel::height() const {
    const ostrel::Text* t = textComponent();
    return t != nullptr ? base::truncate(t->height()) : 0;
}

void TextOstrel::setHeight(int p_height) {
    if (use() == nullptr) return;
    if (ostrel::Text* t = textComponent()) t->setBox(t->boxWidth(), p_height);
}

void TextOstrel::setAutoSize(bool p_autoSize) {
    if (use() == nullptr) return;
    if (ostrel::Text* t = textComponent()) t->setAutoSize(p_autoSize);
}

double TextOstrel::lineSpace() const {
    const ostrel::Text* t = textComponent();
    return t != nullptr ? t->lineSpace() : 0;
}

void TextOstrel::setLineSpace(double p_space) {
    if (use() == nullptr) return;
    if (ostrel::Text* t = textComponent()) t->setLineSpace(p_space);
}

void TextOstrel::setHAlign(int p_align) {
    if (use() == nullptr || p_align < 0 || p_align > 2) return;
    if (ostrel::Text* t = textComponent()) t->setHAlign(static_cast<ostrel::Text::HAlign>(p_align));
}

void TextOstrel::setVAlign(int p_align) {
    if (use() == nullptr || p_align < 0 || p_align > 2) return;
    if (ostrel::Text* t = textComponent()) t->setVAlign(static_cast<ostrel::Text::VAlign>(p_align));
}

}  // namespace core
