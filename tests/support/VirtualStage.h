// The virtual device's stage: a size, the input signals, and when a test asks
// for it a real off-screen GL ES 2 surface to draw on. It stands for a phone's
// screen, whose stage is the whole surface, or for the desktop's window, whose
// stage keeps its first proportion inside a window of any size.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "runtime/Device.h"
#include "runtime/desktop/Letterbox.h"
#include "support/GlTestContext.h"

namespace support {

class VirtualStage : public runtime::iStage {
public:
    VirtualStage(int p_width, int p_height, bool p_graphics);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    double contentScale() const override { return 1; }
    bool hasGraphics() const override { return m_gl != nullptr; }
    void present() override;
    int offsetX() const override { return m_box ? m_box->x : 0; }
    int offsetY() const override { return m_box ? m_box->glOffsetY() : 0; }
    // The surface keeps what was drawn, so only a new size loses it.
    bool takePictureLost() override { return std::exchange(m_pictureLost, false); }
    void keepPicture() override { ++m_kept; }
    bool picturePreserved() const override { return true; }
    // Frames that drew nothing new.
    int kept() const { return m_kept; }

    // The screen itself changes: the stage is the whole new surface.
    void resize(int p_width, int p_height);
    // The desktop's window is resized: the surface (and every picture) is the
    // whole window, and the stage the largest of its first proportion in it,
    // fitted as the desktop's own window fits it.
    void resizeWindow(int p_width, int p_height);
    // The stage's place in the surface, from the top-left, in pixels.
    int left() const { return m_box ? m_box->x : 0; }
    int top() const { return m_box ? m_box->y : 0; }
    int surfaceWidth() const { return m_surfaceWidth; }
    int surfaceHeight() const { return m_surfaceHeight; }
    // The GL surface, or nullptr without graphics.
    GlTestContext* gl() const { return m_gl.get(); }
    int presented() const { return m_presented; }

private:
    void resizeSurface(int p_width, int p_height);

    int m_width;
    int m_height;
    int m_surfaceWidth;
    int m_surfaceHeight;
    std::optional<runtime::desktop::Letterbox> m_first;
    std::optional<runtime::desktop::Letterbox> m_box;
    std::unique_ptr<GlTestContext> m_gl;
    int m_presented = 0;
    int m_kept = 0;
    bool m_pictureLost = true;
};

}  // namespace support
