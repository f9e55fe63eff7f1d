// The pixel font compiled into the game: the console, the error screen, the
// statistics and the developer panels write with it before any art is loaded.
// ASCII and the accented letters of the game's languages; accents are drawn
// over their base letter.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace runtime {

class BuiltinFont {
public:
    static constexpr int CELL_WIDTH = 5;    // pixels of a glyph's picture
    static constexpr int CELL_HEIGHT = 12;  // rows: 2 for accents over capitals, 7 cap height, 3 below
    static constexpr int ADVANCE = 6;       // pen step per character at scale 1
    static constexpr int BASELINE = 9;      // row below the capitals

    // Whether the glyph of a code point has an ink pixel at (x, y) of its cell.
    // Characters the font lacks draw as the replacement glyph.
    static bool pixel(char32_t p_code, int p_x, int p_y);
    static bool has(char32_t p_code);
    // Every code point with a glyph of its own.
    static const std::vector<char32_t>& codes();

    // Whole-pixel scale for a wanted text size (the line height in pixels).
    static int scaleFor(double p_size);
    // Width of a text (UTF-8) at that size, pixels.
    static double measure(std::string_view p_text, double p_size);
};

}  // namespace runtime
