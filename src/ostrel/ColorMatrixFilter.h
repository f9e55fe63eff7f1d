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

    explicit ColorMatrixFilter(const Matrix& p_matrix);

    const Matrix& matrix() const { return m_matrix; }

    void bind() override;

private:
    Matrix m_matrix = IDENTITY;
};

}  // namespace ostrel
