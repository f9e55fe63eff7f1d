// A drawing filter: a fragment program that replaces the plain textured one,
// with constants the filter sets each time it is used.
//
// A filter's program is a GLSL ES 1.00 body that the engine wraps. It may use:
//   varying vec2 v_uv;          the texture coordinate
//   varying vec4 v_colour;      the quad's colour multipliers and alpha (straight)
//   uniform sampler2D u_texture;
//   vec4 ostrelTexel();         the texel at v_uv, premultiplied whatever the texture holds
//   uniform vec4 u_constants[8]; the filter's constants (constants())
// and must set gl_FragColor to a premultiplied colour.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ostrel {

class Filter {
public:
    static constexpr int CONSTANTS = 8;
    using Constants = std::array<float, CONSTANTS * 4>;

    explicit Filter(std::string p_fragmentBody) : m_fragmentBody(std::move(p_fragmentBody)), m_serial(nextSerial()) {}
    virtual ~Filter() = default;

    const std::string& fragmentBody() const { return m_fragmentBody; }
    // Replaces the program; the engine compiles it anew before the next draw.
    void setFragmentBody(std::string p_body) {
        m_fragmentBody = std::move(p_body);
        ++m_revision;
        m_serial = nextSerial();
    }
    unsigned revision() const { return m_revision; }
    // Unique to this filter and its current program among all filters ever made.
    std::uint64_t serial() const { return m_serial; }

    // Called each time quads drawn with this filter are flushed: fill the constants.
    virtual void bind() {}
    const Constants& constants() const { return m_constants; }
    void setConstant(int p_index, float p_x, float p_y, float p_z, float p_w);

    // The plain program, as a filter body: the texel times the quad's colour.
    static const char* plainBody();

private:
    std::string m_fragmentBody;
    static std::uint64_t nextSerial();
    unsigned m_revision = 0;
    std::uint64_t m_serial;
    Constants m_constants{};
};

}  // namespace ostrel
