// The small value types of drawing: a 2D affine transform, a colour with its
// multipliers and a rectangle of device pixels.
#pragma once

#include <algorithm>
#include <cmath>

namespace ostrel {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty. Screen y points down, so a positive
// rotation turns clockwise on screen.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(double p_x, double p_y) { return {1, 0, 0, 1, p_x, p_y}; }
    // Scale first, then rotation (radians), then translation: how a node places itself.
    static Affine compose(double p_x, double p_y, double p_scaleX, double p_scaleY, double p_rotation) {
        const double cs = std::cos(p_rotation), sn = std::sin(p_rotation);
        return {cs * p_scaleX, sn * p_scaleX, -sn * p_scaleY, cs * p_scaleY, p_x, p_y};
    }
    // this after p_inner: applies p_inner first.
    Affine operator*(const Affine& p_inner) const {
        return {a * p_inner.a + c * p_inner.b,        b * p_inner.a + d * p_inner.b,
                a * p_inner.c + c * p_inner.d,        b * p_inner.c + d * p_inner.d,
                a * p_inner.tx + c * p_inner.ty + tx, b * p_inner.tx + d * p_inner.ty + ty};
    }
    double applyX(double p_x, double p_y) const { return a * p_x + c * p_y + tx; }
    double applyY(double p_x, double p_y) const { return b * p_x + d * p_y + ty; }
    double determinant() const { return a * d - b * c; }
    // The inverse; a degenerate transform (scale 0) gives a transform that maps
    // everything far away, so nothing is hit.
    Affine inverse() const {
        const double det = determinant();
        if (det == 0) return {0, 0, 0, 0, 1e30, 1e30};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

// Colour multipliers (may exceed 1 to brighten) and opacity.
struct Colour {
    double r = 1, g = 1, b = 1, a = 1;
    Colour operator*(const Colour& p_o) const { return {r * p_o.r, g * p_o.g, b * p_o.b, a * p_o.a}; }
    friend bool operator==(const Colour&, const Colour&) = default;
};

// A rectangle of device pixels, top-left origin.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(double p_x, double p_y) const { return p_x >= x && p_y >= y && p_x < x + width && p_y < y + height; }
    PixelRect intersect(const PixelRect& p_o) const {
        const int left = std::max(x, p_o.x), top = std::max(y, p_o.y);
        const int right = std::min(x + width, p_o.x + p_o.width), bottom = std::min(y + height, p_o.y + p_o.height);
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A rectangle in some node's own units.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
};

}  // namespace ostrel
