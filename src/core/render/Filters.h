// Drawing filters that game and interface code hand to sprites and clips.
#pragma once

#include <array>
#include <memory>

namespace core {

// A drawing filter as the functions below make it; what draws it is the
// backend's own, so a filter is only handed on, never looked into.
class Filter {
public:
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;
    virtual ~Filter() = default;

protected:
    Filter() = default;
};

using FilterPtr = std::shared_ptr<Filter>;

// Grey: the locked and the unaffordable.
FilterPtr desaturateFilter();
// Four rows of five (red, green, blue, alpha, offset) applied to every pixel.
FilterPtr colorMatrixFilter(const std::array<double, 20>& p_matrix);
// A flat silhouette of one colour that follows the picture's shape.
FilterPtr colorizeFilter(double p_red, double p_green, double p_blue);

}  // namespace core
