// Reading a drawn picture back in a test: one pixel of an RGBA read-back, and
// colours compared within a small tolerance, since software rasterisers round
// differently.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace support {

using Rgba = std::array<int, 4>;

// The pixel of RGBA rows p_width wide, top row first.
inline Rgba pixelAt(const std::vector<std::uint8_t>& p_pixels, int p_width, int p_x, int p_y) {
    const std::size_t at = (static_cast<std::size_t>(p_y) * p_width + p_x) * 4;
    return {p_pixels[at], p_pixels[at + 1], p_pixels[at + 2], p_pixels[at + 3]};
}

// The colour channels, not alpha, each within p_tolerance.
inline ::testing::AssertionResult nearColour(const Rgba& p_actual, const Rgba& p_expected, int p_tolerance = 3) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(p_actual[c] - p_expected[c]) > p_tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << p_actual[0] << ", " << p_actual[1] << ", " << p_actual[2] << ") wanted ("
                   << p_expected[0] << ", " << p_expected[1] << ", " << p_expected[2] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace support
