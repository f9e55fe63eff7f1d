// A picture in memory: 8-bit RGBA with straight (not premultiplied) alpha, rows top
// to bottom, as every baked PNG stores it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image {
public:
    Image() = default;
    Image(int p_width, int p_height) : m_width(p_width), m_height(p_height), m_rgba(size_t(p_width) * p_height * 4) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::uint8_t* pixel(int p_x, int p_y) { return &m_rgba[(size_t(p_y) * m_width + p_x) * 4]; }
    const std::uint8_t* pixel(int p_x, int p_y) const { return &m_rgba[(size_t(p_y) * m_width + p_x) * 4]; }

    // The smallest rectangle holding every pixel that is not fully transparent; a
    // wholly transparent picture keeps one pixel so that it still has a region.
    Rect opaqueBounds() const;
    Image crop(const Rect& p_rect) const;
    // Copies p_source with its top-left corner at (p_x, p_y), replacing what is there.
    void paste(const Image& p_source, int p_x, int p_y);
    // Draws p_source over this picture at (p_x, p_y), blending by its alpha.
    void blend(const Image& p_source, int p_x, int p_y);
    void fill(const Rect& p_rect, std::uint32_t p_rgba);

    // PNG bytes; the same picture always gives the same bytes.
    std::string encodePng() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_rgba;
};

}  // namespace baker
