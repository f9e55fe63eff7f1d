// The browser's stage: the page's canvas with a WebGL 1 context, as tall as the
// window and kept portrait, sharp at the device pixel ratio. Pointer (mouse,
// touch, pen) and key events of the page wait in a queue and become the
// stage's signals at the start of the next frame, as the desktop's do; a
// hidden page or a window that loses focus deactivates the game.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "runtime/Device.h"
#include "runtime/web/PortraitBox.h"

namespace runtime::web {

class WebStage : public iStage {
public:
    WebStage();
    ~WebStage() override;
    WebStage(const WebStage&) = delete;
    WebStage& operator=(const WebStage&) = delete;

    // Makes the context on the canvas; on failure gives the reason and leaves
    // the stage without graphics.
    std::optional<std::string> open();

    int width() const override { return m_box.width; }
    int height() const override { return m_box.height; }
    double contentScale() const override { return m_box.width / m_box.cssWidth; }
    bool hasGraphics() const override { return m_context != 0 && !m_lost; }
    // The browser shows what was drawn when the frame's callback returns.
    void present() override {}

    // Sends what the page reported since the last frame to the signals.
    void deliver();
    // Clears the canvas and points GL at it.
    void beginFrame();

    // From the page, between frames.
    void onPointer(int p_phase, double p_cssX, double p_cssY, int p_id);
    // True when the page should not act on the key itself (Backspace going
    // back, the arrows and space scrolling).
    bool onKey(bool p_down, const std::string& p_key, const std::string& p_text);
    void onResize() { m_resized = true; }
    void onFocus(bool p_active);
    void onContext(bool p_restored);

private:
    enum class Notice { Activate, Deactivate, ContextLost, ContextRestored };
    using Event = std::variant<PointerEvent, KeyEvent, Notice>;
    void refit();

    int m_context = 0;
    bool m_lost = false;
    bool m_resized = false;
    bool m_active = true;
    PortraitBox m_box;
    std::optional<PortraitBox> m_first;  // the first fit, whose proportion the stage keeps
    std::deque<Event> m_events;
};

}  // namespace runtime::web
