#include "ostrel/ColorMatrixFilter.h"

namespace ostrel {

namespace {
// The matrix works on straight colour: unpremultiply, transform, premultiply.
constexpr const char* BODY =
    "void main() {\n"
    "    vec4 t = ostrelTexel();\n"
    "    vec4 s = t.a > 0.0 ? vec4(t.rgb / t.a, t.a) : vec4(0.0);\n"
    "    vec4 m;\n"
    "    m.r = dot(s, u_constants[0]) + u_constants[4].r;\n"
    "    m.g = dot(s, u_constants[1]) + u_constants[4].g;\n"
    "    m.b = dot(s, u_constants[2]) + u_constants[4].b;\n"
    "    m.a = dot(s, u_constants[3]) + u_constants[4].a;\n"
    "    m = clamp(m, 0.0, 1.0);\n"
    "    vec4 c = vec4(m.rgb * v_colour.rgb, m.a * v_colour.a);\n"
    "    gl_FragColor = vec4(c.rgb * c.a, c.a);\n"
    "}\n";
constexpr double LUM_R = 0.299, LUM_G = 0.587, LUM_B = 0.114;
}  // namespace

ColorMatrixFilter::ColorMatrixFilter() : Filter(BODY) {}
ColorMatrixFilter::ColorMatrixFilter(const Matrix& p_matrix) : Filter(BODY), m_matrix(p_matrix) {}

void ColorMatrixFilter::concat(const Matrix& p_other) {
    Matrix result{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double sum = col == 4 ? p_other[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k) sum += p_other[row * 5 + k] * m_matrix[k * 5 + col];
            result[row * 5 + col] = sum;
        }
    }
    m_matrix = result;
}

void ColorMatrixFilter::adjustBrightness(double p_amount) {
    concat({1, 0, 0, 0, p_amount, 0, 1, 0, 0, p_amount, 0, 0, 1, 0, p_amount, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustSaturation(double p_amount) {
    const double s = p_amount + 1, i = 1 - s;
    const double r = i * LUM_R, g = i * LUM_G, b = i * LUM_B;
    concat({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::tint(double p_red, double p_green, double p_blue, double p_amount) {
    const double q = 1 - p_amount;
    const double r = p_amount * p_red, g = p_amount * p_green, b = p_amount * p_blue;
    concat({q + r * LUM_R,
            r * LUM_G,
            r * LUM_B,
            0,
            0,
            g * LUM_R,
            q + g * LUM_G,
            g * LUM_B,
            0,
            0,
            b * LUM_R,
            b * LUM_G,
            q + b * LUM_B,
            0,
            0,
            0,
            0,
            0,
            1,
            0});
}

void ColorMatrixFilter::bind() {
    for (int row = 0; row < 4; ++row) {
        setConstant(row, float(m_matrix[row * 5]), float(m_matrix[row * 5 + 1]), float(m_matrix[row * 5 + 2]),
                    float(m_matrix[row * 5 + 3]));
    }
    setConstant(4, float(m_matrix[4]), float(m_matrix[9]), float(m_matrix[14]), float(m_matrix[19]));
}

}  // namespace ostrel
