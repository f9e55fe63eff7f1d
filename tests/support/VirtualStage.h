// The virtual device's stage: a size, the input signals, and when a test asks
// for it a real off-screen GL ES 2 surface to draw on.
#pragma once

#include <memory>
#include <utility>

#include "runtime/Device.h"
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
    // The surface keeps what was drawn, so only a new size loses it.
    bool takePictureLost() override { return std::exchange(m_pictureLost, false); }
    void keepPicture() override { ++m_kept; }
    // Frames that drew nothing new.
    int kept() const { return m_kept; }

    void resize(int p_width, int p_height);
    // The GL surface, or nullptr without graphics.
    GlTestContext* gl() const { return m_gl.get(); }
    int presented() const { return m_presented; }

private:
    int m_width;
    int m_height;
    std::unique_ptr<GlTestContext> m_gl;
    int m_presented = 0;
    int m_kept = 0;
    bool m_pictureLost = true;
};

}  // namespace support
