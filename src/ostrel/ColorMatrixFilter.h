// Recolours a picture through a 4 x 5 colour matrix on straight colours:
// out = M * (r, g, b, a, 1), rows red, green, blue, alpha; offsets in 0..1.
#pragma once

#include <array>

#include "ostrel/Filter.h"

namespace ostrel {

class ColorMatrixFilter : public Filter {
public:
    using Matrix = std::array<double, 20>;
    static constexpr Matrix IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Matrix& p_matrix);

    const Matrix& matrix() const { return m_matrix; }
    void setMatrix(const Matrix& p_matrix) { m_matrix = p_matrix; }
    // Common adjustments, composed onto the current matrix (amounts -1..1).
    void adjustBrightness(double p_amount);
    void adjustSaturation(double p_amount);
    void tint(double p_red, double p_green, double p_blue, double p_amount);
    void reset() { m_matrix = IDENTITY; }

    void bind() override;

private:
    void concat(const Matrix& p_other);
    Matrix m_matrix = IDENTITY;
};

}  // namespace ostrel
