/*
 * Measures text with the built-in font and paints the listed boxes and texts into a caller's RGBA
 * buffer on the CPU. Items are painted in the order they were added, so a later one lies over an
 * earlier one. Both kinds end in blend, which mixes the item's colour into the picture one pixel
 * at a time.
 */
#include "runtime/DisplayList.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"
#include "runtime/BuiltinFont.h"

namespace runtime {

double DisplayList::measure(const std::string& p_text, double p_size) const {
    return BuiltinFont::measure(p_text, p_size);
}

namespace {
// Straight-alpha "over" of one pixel.
void blend(std::vector<std::uint8_t>& p_rgba, int p_width, int p_height, int p_x, int p_y, std::uint32_t p_argb) {
    // Glyph pixels arrive here unclipped, so text that runs over an edge is cut off at this point.
    if (p_x < 0 || p_y < 0 || p_x >= p_width || p_y >= p_height) return;
    const double a = ((p_argb >> 24) & 0xFF) / 255.0;
    const std::uint8_t src[3] = {std::uint8_t((p_argb >> 16) & 0xFF), std::uint8_t((p_argb >> 8) & 0xFF),
                                 std::uint8_t(p_argb & 0xFF)};
    // The cast comes first so that the product is not computed in int. At width 10, pixel (3, 2)
    // starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t at = (static_cast<std::size_t>(p_y) * p_width + p_x) * 4;
    for (int c = 0; c < 3; ++c) {
        p_rgba[at + c] = static_cast<std::uint8_t>(std::lround(src[c] * a + p_rgba[at + c] * (1 - a)));
    }
    const double dstA = p_rgba[at + 3] / 255.0;
    p_rgba[at + 3] = static_cast<std::uint8_t>(std::lround((a + dstA * (1 - a)) * 255));
}
}  // namespace

void DisplayList::paint(std::vector<std::uint8_t>& p_rgba, int p_width, int p_height) const {
    if (p_width <= 0 || p_height <= 0) return;
    // A buffer of another size is left untouched; blend's index relies on this check.
    if (p_rgba.size() != static_cast<std::size_t>(p_width) * p_height * 4) return;
    for (const Item& item : m_items) {
        if (item.kind == Item::Kind::Box) {
            // The edges are rounded, not the width: a box at 0.4 with width 10.3 covers columns 0
            // to 10, and a neighbour starting at 10.7 begins at column 11, without gap or overlap.
            const int x0 = std::max(0, static_cast<int>(std::lround(item.x)));
            const int y0 = std::max(0, static_cast<int>(std::lround(item.y)));
            const int x1 = std::min(p_width, static_cast<int>(std::lround(item.x + item.width)));
            const int y1 = std::min(p_height, static_cast<int>(std::lround(item.y + item.height)));
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) blend(p_rgba, p_width, p_height, x, y, item.colour);
            }
            continue;
        }
        const int scale = BuiltinFont::scaleFor(item.textSize);
        int penX = static_cast<int>(std::lround(item.x)), penY = static_cast<int>(std::lround(item.y));
        const int startX = penX;
        for (char32_t code : base::utf8::decode(item.text)) {
            if (code == U'\n') {
                penX = startX;
                penY += BuiltinFont::CELL_HEIGHT * scale;
                continue;
            }
            for (int gy = 0; gy < BuiltinFont::CELL_HEIGHT; ++gy) {
                for (int gx = 0; gx < BuiltinFont::CELL_WIDTH; ++gx) {
                    if (!BuiltinFont::pixel(code == U' ' ? U' ' : code, gx, gy)) continue;
                    // Each font pixel becomes a square: at scale 2, column 3 fills penX + 6 and
                    // penX + 7.
                    for (int sy = 0; sy < scale; ++sy) {
                        for (int sx = 0; sx < scale; ++sx) {
                            blend(p_rgba, p_width, p_height, penX + gx * scale + sx, penY + gy * scale + sy,
                                  item.colour);
                        }
                    }
                }
            }
            penX += BuiltinFont::ADVANCE * scale;
        }
    }
}

}  // namespace runtime
