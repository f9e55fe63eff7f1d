// Drawing filters that game and interface code hand to sprites and clips.
#pragma once

#include <array>
#include <memory>

namespace ostrel {
class Filter;
}

namespace core {

using FilterPtr = std::shared_ptr<ostrel::Filter>;

// Grey: the locked and the unaffordable.
FilterPtr desaturateFilter();
// Four rows of five (red, green, blue, alpha, offset) applied to every pixel.
FilterPtr colorMatrixFilter(const std::array<double, 20>& p_matrix);
// A flat silhouette of one colour that follows the picture's shape.
FilterPtr colorizeFilter(double p_red, double p_green, double p_blue);

}  // namespace core
