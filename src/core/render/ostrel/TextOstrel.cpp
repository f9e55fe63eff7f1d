/*
 * Builds a text as one engine text component on its own node and passes that node's pointer
 * signals on as the game's mouse events. The constructor wires both up. After it, setters go
 * through use() and textComponent() and do nothing once either gives null, while getters need only
 * the component and fall back to an empty string or 0. _destroy releases the node first, then
 * empties the signals and stops handing them out.
 */
#include "core/render/ostrel/TextOstrel.h"

#include <exception>
#include <string>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "ostrel/Engine.h"

namespace core {

// With no engine running the component is still created, only with a null font. The alignment,
// auto size and line spacing set here are the defaults a caller may change later through the
// setters.
TextOstrel::TextOstrel(const std::string& p_fontName)
    : OstrelDisplay(NodeHandle(ostrel::Node::create()), "TextOstrel", 1) {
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

// A failure while releasing the node is logged and not passed on, so the signals are still emptied
// and the base class still gets its _destroy. From then on the click, up and down getters return
// nullptr.
void TextOstrel::_destroy() {
    try {
        m_handle.release();
    } catch (const std::exception& p_failure) {
        Debug::error(std::string("TextOstrel.destroy ") + p_failure.what());
    }
    m_click.removeAll();
    m_down.removeAll();
    m_up.removeAll();
    m_signalsLive = false;
    iText::_destroy();
}

// Down and up carry the pointer's world position; the click event is sent without one.
void TextOstrel::onNodeDown(const ostrel::PointerInput& p_input) {
    m_down.dispatch(MouseEvent{this, std::nullopt, p_input.worldX, p_input.worldY});
}

void TextOstrel::onNodeUp(const ostrel::PointerInput& p_input) {
    m_up.dispatch(MouseEvent{this, std::nullopt, p_input.worldX, p_input.worldY});
}

// The deque owns each signal, so a returned pointer stays valid as more are added and lasts as
// long as this object, even past _destroy.
MouseSignal* TextOstrel::signalOnMouseOut() {
    m_silentOuts.push_back(std::make_unique<MouseSignal>());
    return m_silentOuts.back().get();
}

void TextOstrel::add(iDisplayObject* p_child, int p_index) {
    NodeHandle* child = NodeHandle::of(p_child);
    // A handle already released, on either side, is skipped quietly. The log below is for the
    // other cases: a child without a handle, a node that is gone, or an attach that fails.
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
    // Reached only when both nodes exist, and the parent is passed along to say which node the
    // child is to leave.
    child->detachFrom(*parent);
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
    // The engine sets both sides of the box at once, so the height is read back and passed
    // unchanged; setHeight does the same with the width.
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

// The number is cast straight to the engine's enum, so anything outside 0 to 2 is dropped first
// and the old alignment stays: 2 is applied, 3 and -1 change nothing.
void TextOstrel::setHAlign(int p_align) {
    if (use() == nullptr || p_align < 0 || p_align > 2) return;
    if (ostrel::Text* t = textComponent()) t->setHAlign(static_cast<ostrel::Text::HAlign>(p_align));
}

void TextOstrel::setVAlign(int p_align) {
    if (use() == nullptr || p_align < 0 || p_align > 2) return;
    if (ostrel::Text* t = textComponent()) t->setVAlign(static_cast<ostrel::Text::VAlign>(p_align));
}

}  // namespace core
