/*
 * Ties the page's canvas, its input and its WebGL context to the game's frame. Page events are
 * turned into stage events as they arrive and wait in m_events; deliver applies a pending resize
 * and then dispatches them in order of arrival. The box in m_box links the two sides: refit sets
 * it, pointer positions are mapped through it, and beginFrame draws to its size.
 */
#include "runtime/web/WebStage.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iterator>

#include "runtime/web/Browser.h"
#include "runtime/web/BrowserKeys.h"

namespace runtime::web {

// Gives width, height and contentScale usable values before open has measured the window.
WebStage::WebStage() { m_box = PortraitBox::fit(PortraitBox::BASE_WIDTH, PortraitBox::BASE_HEIGHT, 1); }

WebStage::~WebStage() {
    if (m_context != 0) emscripten_webgl_destroy_context(m_context);
}

std::optional<std::string> WebStage::open() {
    qm_stage_init();
    // Fitted before the context is made, so the canvas already has its size when WebGL starts on
    // it.
    refit();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    // A handle of 0 or less is an error; m_context then stays 0, which hasGraphics and the
    // destructor read as no context.
    if (context <= 0) return std::string("the browser gives no WebGL on this page");
    m_context = static_cast<int>(context);
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        return std::string("the page's WebGL context cannot be used");
    }
    return std::nullopt;
}

void WebStage::refit() {
    double window[3] = {0, 0, 1};
    qm_stage_window(window);
    const PortraitBox before = m_box;
    // Set once, from the first window measured. Later windows are fitted from this box and not
    // from the previous one, so the stage's proportion does not drift over many resizes.
    if (!m_first) m_first = PortraitBox::fit(window[0], window[1], window[2]);
    m_box = m_first->refit(window[0], window[1], window[2]);
    qm_stage_place(m_box.cssLeft, m_box.cssTop, m_box.cssWidth, m_box.cssHeight, m_box.width, m_box.height);
    // Compares canvas pixels only: a box that merely moves, or changes its CSS size alone, is
    // placed anew without a signal.
    if (m_box.width != before.width || m_box.height != before.height)
        signalOnResize.dispatch(m_box.width, m_box.height);
}

void WebStage::onPointer(int p_phase, double p_cssX, double p_cssY, int p_id) {
    PointerEvent pointer;
    // Phase 0 is Down and 1 is Move; any other number counts as Up.
    pointer.phase = p_phase == 0 ? PointerPhase::Down : p_phase == 1 ? PointerPhase::Move : PointerPhase::Up;
    pointer.x = m_box.toStageX(p_cssX);
    pointer.y = m_box.toStageY(p_cssY);
    pointer.id = p_id;
    m_events.emplace_back(pointer);
}

bool WebStage::onKey(bool p_down, const std::string& p_key, const std::string& p_text) {
    KeyEvent key;
    key.down = p_down;
    key.code = BrowserKeys::code(p_key);
    key.text = p_text;
    // A key with no known code can still carry typed text and is queued for it; with neither there
    // is nothing to tell the game.
    if (key.code == 0 && key.text.empty()) return false;
    m_events.emplace_back(key);
    // The page would go back or scroll on these; every other key stays the
    // browser's too (reload, its own tools).
    static constexpr int PAGE_MOVING[] = {keys::BACK,    keys::LEFT,      keys::UP, keys::RIGHT, keys::DOWN,
                                          keys::PAGE_UP, keys::PAGE_DOWN, 32,       35,          36};
    return std::find(std::begin(PAGE_MOVING), std::end(PAGE_MOVING), key.code) != std::end(PAGE_MOVING);
}

void WebStage::onFocus(bool p_active) {
    // Repeated reports of the same state are dropped. As m_active starts true, the first notice
    // the game can get is Deactivate.
    if (p_active == m_active) return;
    m_active = p_active;
    m_events.emplace_back(p_active ? Notice::Activate : Notice::Deactivate);
}

void WebStage::onContext(bool p_restored) {
    // The flag changes at once while the notice waits for deliver, so drawing stops even before
    // the handlers hear of the loss.
    m_lost = !p_restored;
    m_events.emplace_back(p_restored ? Notice::ContextRestored : Notice::ContextLost);
}

void WebStage::deliver() {
    if (m_resized) {
        // Cleared before refit, so several resizes between two frames cost one fit. It comes ahead
        // of the events, whose handlers then see the new size.
        m_resized = false;
        refit();
    }
    // A handler may end the game's part that listens; the queue is walked as it stood.
    std::deque<Event> events;
    events.swap(m_events);
    for (const Event& event : events) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            signalOnPointer.dispatch(*pointer);
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            signalOnKey.dispatch(*key);
        } else {
            switch (std::get<Notice>(event)) {
                case Notice::Activate:
                    signalOnActivate.dispatch();
                    break;
                case Notice::Deactivate:
                    signalOnDeactivate.dispatch();
                    break;
                case Notice::ContextLost:
                    signalOnContextLost.dispatch();
                    break;
                case Notice::ContextRestored:
                    signalOnContextRestored.dispatch();
                    break;
            }
        }
    }
}

void WebStage::beginFrame() {
    if (!hasGraphics()) return;
    // glClear obeys the scissor box, so one left on from the last frame would keep part of the old
    // picture.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m_box.width, m_box.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace runtime::web
