/*
 * Hands out program serials and writes a filter's constants in slots of four floats; an index
 * outside 0 to 7 changes nothing.
 */
#include "ostrel/Filter.h"

namespace ostrel {

std::uint64_t Filter::nextSerial() {
    static std::uint64_t s_last = 0;
    return ++s_last;
}

void Filter::setConstant(int p_index, float p_x, float p_y, float p_z, float p_w) {
    if (p_index < 0 || p_index >= CONSTANTS) return;
    // Index 7 fills floats 28 to 31, the last of 32.
    const std::size_t at = static_cast<std::size_t>(p_index) * 4;
    m_constants[at] = p_x;
    m_constants[at + 1] = p_y;
    m_constants[at + 2] = p_z;
    m_constants[at + 3] = p_w;
}

const char* Filter::plainBody() {
    return "void main() {\n"
           "    gl_FragColor = ostrelTexel() * vec4(v_colour.rgb * v_colour.a, v_colour.a);\n"
           "}\n";
}

}  // namespace ostrel
