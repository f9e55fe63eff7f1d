// The desktop's window: portrait, resizable down to a least size and sharp on
// HiDPI screens, with a GL ES 2 context. The stage keeps the proportion of
// the window's first size, letterboxed in whatever shape the window takes. Turns SDL's mouse, keyboard and window
// events into the stage's signals, with pointer positions in stage pixels. In solver mode there is no window at all and
// the stage only has a size.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/Device.h"
#include "runtime/desktop/Letterbox.h"
#include "runtime/desktop/PartPut.h"

struct SDL_Window;
union SDL_Event;

namespace runtime::desktop {

class SdlStage : public iStage {
public:
    // A stage without a window (solver mode): hasGraphics() is false.
    SdlStage();
    ~SdlStage() override;
    SdlStage(const SdlStage&) = delete;
    SdlStage& operator=(const SdlStage&) = delete;

    // Opens the window and its context; on failure gives the reason and leaves
    // the stage without graphics.
    std::optional<std::string> open(int p_widthPoints, int p_heightPoints, const std::string& p_title);

    int width() const override { return m_box.width; }
    int height() const override { return m_box.height; }
    double contentScale() const override { return m_box.pixelsPerPoint; }
    bool hasGraphics() const override { return m_context != nullptr; }
    void present() override;
    int offsetX() const override { return m_box.x; }
    int offsetY() const override { return m_box.glOffsetY(); }
    bool takePictureLost() override;
    void keepPicture() override { m_pictureKeptNow = true; }
    bool picturePreserved() const override { return m_preserved; }
    void changedOnly(const std::vector<Part>& p_parts) override;
    // Whether a frame that changed only in parts is shown by putting those
    // parts into the window rather than by a swap (software GL on X), and how
    // many have been put.
    bool putsParts() const { return m_partPut != nullptr; }
    long long partsPut() const { return m_partPut ? m_partPut->rectsPut() : 0; }
    SDL_Window* window() const { return m_window; }

    // Delivers one SDL event to the signals; false for a request to quit.
    bool handle(const SDL_Event& p_event);
    // Sends a key press still waiting for its typed text.
    void flushKey();
    // Points GL at the stage; clears the whole window (the bars too) unless it
    // still holds the last picture.
    void beginFrame();

    // SDL's key in the game's key codes; 0 for keys the game does not know.
    static int keyCode(int p_sdlKey);

private:
    void refit();
    // Opens the window and its context through the GL interface SDL has loaded.
    std::optional<std::string> openWindow(int p_widthPoints, int p_heightPoints, const std::string& p_title);
    void closeWindow();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    Letterbox m_box;
    std::optional<Letterbox> m_first;  // the first fit, whose proportion every later one keeps
    bool m_pressed = false;
    bool m_pictureLost = true;           // until the first frame is shown
    bool m_pictureKeptNow = false;       // this frame drew nothing new
    bool m_pictureKept = false;          // the last frame drew nothing new
    bool m_preserved = false;            // a swap leaves the picture in the back buffer
    std::unique_ptr<PartPut> m_partPut;  // where the changed parts are put instead of a swap
    std::vector<Part> m_changed;         // this frame's, when told
    bool m_changedTold = false;
    bool m_putSinceSwap = false;  // the GL buffer has not been swapped since parts were put
    std::optional<KeyEvent> m_pendingKey;
};

}  // namespace runtime::desktop
