// A GL ES 2 context on an off-screen surface for tests that draw: no window and
// no display server needed (Mesa's surfaceless platform, software rendering).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace support {

class GlTestContext {
public:
    // nullptr when no context can be had; the caller skips its test then.
    static std::unique_ptr<GlTestContext> create(int p_width, int p_height);
    ~GlTestContext();

    int width() const { return m_width; }
    int height() const { return m_height; }
    void makeCurrent();
    // A new surface of that size for the same context, as a window resized on
    // the desktop: textures and buffers stay.
    bool resize(int p_width, int p_height);
    // RGBA rows, top row first.
    std::vector<std::uint8_t> readPixels() const;
    // Writes the surface as a PNG (for looking at a test's picture).
    // Saves the picture as PNG, making its folder if it is missing.
    bool savePng(const char* p_path) const;

private:
    GlTestContext() = default;
    struct Egl;
    std::unique_ptr<Egl> m_egl;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace support
