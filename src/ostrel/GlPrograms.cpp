/*
 * Builds GPU programs by wrapping filter bodies in a shared vertex shader and fragment prefix, and
 * caches them by body text. init() has to succeed before get() or copy() can fall back on the
 * plain program. After a lost context, forget() empties the cache, init() makes the plain program
 * again and the others follow on their next use.
 */
#include "ostrel/GlPrograms.h"

#include <cstdio>

#include "ostrel/Gl.h"

namespace ostrel {

namespace {

constexpr const char* VERTEX =
    "attribute vec2 a_position;\n"
    "attribute vec2 a_uv;\n"
    "attribute vec4 a_colour;\n"
    "uniform mat3 u_projection;\n"
    "varying vec2 v_uv;\n"
    "varying vec4 v_colour;\n"
    "void main() {\n"
    "    v_uv = a_uv;\n"
    "    v_colour = a_colour;\n"
    "    gl_Position = vec4((u_projection * vec3(a_position, 1.0)).xy, 0.0, 1.0);\n"
    "}\n";

// Goes before every body, so a body must not declare these names again. With u_straight set, a
// texel of (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
constexpr const char* FRAGMENT_PREFIX =
    "precision mediump float;\n"
    "varying vec2 v_uv;\n"
    "varying vec4 v_colour;\n"
    "uniform sampler2D u_texture;\n"
    "uniform float u_straight;\n"
    "uniform vec4 u_constants[8];\n"
    "vec4 ostrelTexel() {\n"
    "    vec4 t = texture2D(u_texture, v_uv);\n"
    "    return u_straight > 0.5 ? vec4(t.rgb * t.a, t.a) : t;\n"
    "}\n";

GLuint compile(GLenum p_kind, const std::string& p_source, std::string* p_error) {
    const GLuint shader = glCreateShader(p_kind);
    const char* text = p_source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        if (p_error != nullptr) *p_error = std::string("shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlPrograms::~GlPrograms() = default;

// Writes p_out only after a successful link, so a failed build leaves its id at 0, which byBody()
// relies on.
bool GlPrograms::build(const std::string& p_body, Program& p_out, std::string* p_error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, VERTEX, p_error);
    if (vertex == 0) return false;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, std::string(FRAGMENT_PREFIX) + p_body, p_error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect only at linking, so they are bound first. Fixed ones let
    // pointAttributes() serve every program.
    glBindAttribLocation(program, POSITION, "a_position");
    glBindAttribLocation(program, UV, "a_uv");
    glBindAttribLocation(program, COLOUR, "a_colour");
    glLinkProgram(program);
    // The shaders are only marked for deletion here: GL keeps them while they are attached and
    // frees them with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
        if (p_error != nullptr) *p_error = std::string("program does not link: ") + log;
        glDeleteProgram(program);
        return false;
    }
    p_out.id = program;
    p_out.projection = glGetUniformLocation(program, "u_projection");
    p_out.texture = glGetUniformLocation(program, "u_texture");
    p_out.straight = glGetUniformLocation(program, "u_straight");
    p_out.constants = glGetUniformLocation(program, "u_constants");
    return true;
}

bool GlPrograms::init(std::string* p_error) {
    if (m_plain.id != 0) return true;
    return build(Filter::plainBody(), m_plain, p_error);
}

const GlPrograms::Program& GlPrograms::get(Filter* p_filter) {
    if (p_filter == nullptr) return m_plain;
    return byBody(p_filter->fragmentBody());
}

const GlPrograms::Program& GlPrograms::copy() {
    // The texel as it is: nothing to round, and software GL copies it as a block.
    static const std::string COPY = "void main() {\n    gl_FragColor = texture2D(u_texture, v_uv);\n}\n";
    return byBody(COPY);
}

const GlPrograms::Program& GlPrograms::byBody(const std::string& body) {
    const auto known = m_byBody.find(body);
    // A body that failed before is found with id 0 and goes straight to the plain program, without
    // another compile or log line.
    if (known != m_byBody.end()) return known->second.id != 0 ? known->second : m_plain;
    std::string error;
    Program program;
    if (!build(body, program, &error)) {
        std::fprintf(stderr, "[WARNING] [Ostr] filter drawn plainly: %s\n", error.c_str());
    }
    // Failures are stored too. Map entries do not move when others are added, so returned
    // references hold until forget() or release().
    return m_byBody.emplace(body, program).first->second.id != 0 ? m_byBody[body] : m_plain;
}

// Deletes nothing on the GPU: after a context loss the old numbers could name new objects.
void GlPrograms::forget() {
    m_plain = Program{};
    m_byBody.clear();
}

// Needs the context that made the programs to be current; the destructor does not call this.
void GlPrograms::release() {
    if (m_plain.id != 0) glDeleteProgram(m_plain.id);
    for (const auto& [body, program] : m_byBody) {
        if (program.id != 0) glDeleteProgram(program.id);
    }
    forget();
}

void GlPrograms::pointAttributes() {
    // A vertex takes 32 bytes, with position at byte 0, texture coordinate at 8 and colour at 16.
    // The offsets count from the buffer bound at the time of the call.
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(POSITION);
    glEnableVertexAttribArray(UV);
    glEnableVertexAttribArray(COLOUR);
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glVertexAttribPointer(COLOUR, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
}

}  // namespace ostrel
