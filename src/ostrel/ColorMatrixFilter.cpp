/*
 * Runs each texel through a colour matrix in a fragment shader, with bind() sending the matrix as
 * the five constants that shader reads.
 */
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
}  // namespace

ColorMatrixFilter::ColorMatrixFilter(const Matrix& p_matrix) : Filter(BODY), m_matrix(p_matrix) {}

void ColorMatrixFilter::bind() {
    for (int row = 0; row < 4; ++row) {
        setConstant(row, float(m_matrix[row * 5]), float(m_matrix[row * 5 + 1]), float(m_matrix[row * 5 + 2]),
                    float(m_matrix[row * 5 + 3]));
    }
    // Each constant takes four values, so the fifth column travels apart as constant 4, which the
    // shader adds after the dot products. Row 2 starts at index 10, making its offset index 14.
    setConstant(4, float(m_matrix[4]), float(m_matrix[9]), float(m_matrix[14]), float(m_matrix[19]));
}

}  // namespace ostrel
