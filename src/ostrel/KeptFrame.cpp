#include "ostrel/KeptFrame.h"

#include <cstring>

#include "ostrel/Gl.h"

namespace ostrel {

namespace {

// Blue first, from the BGRA8888 extension of GL ES 2.
constexpr GLenum BGRA = 0x80E1;

bool hasBgra() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") != nullptr;
}

}  // namespace

bool KeptFrame::prepare(int p_width, int p_height) {
    m_made = false;
    if (m_framebuffer != 0 && p_width == m_width && p_height == m_height) return true;
    if (m_refused && p_width == m_width && p_height == m_height) return false;
    release();
    m_width = p_width;
    m_height = p_height;
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    m_windowFramebuffer = window;
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Shown pixel for pixel: nearest keeps every value as drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The window's own layout where the GPU offers it: blending then rounds as it
    // does in the window, and the kept picture is the one a direct draw makes.
    const GLenum layout = hasBgra() ? BGRA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), p_width, p_height, 0, layout, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_windowFramebuffer));
    m_texture = texture;
    m_framebuffer = framebuffer;
    if (!complete) {
        release();
        m_refused = true;
        return false;
    }
    m_made = true;
    return true;
}

void KeptFrame::bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
}

void KeptFrame::show(int p_originX, int p_originY, const GlPrograms::Program& p_plain) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_windowFramebuffer));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(p_originX, p_originY, m_width, m_height);
    if (m_vertices == 0) {
        // Corners in clip space with the picture's texture coordinates (its top
        // row first) and a plain white colour.
        constexpr float QUAD[4][8] = {
            {-1, -1, 0, 1, 1, 1, 1, 1}, {1, -1, 1, 1, 1, 1, 1, 1}, {-1, 1, 0, 0, 1, 1, 1, 1}, {1, 1, 1, 0, 1, 1, 1, 1}};
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        m_vertices = buffer;
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBufferData(GL_ARRAY_BUFFER, sizeof(QUAD), QUAD, GL_STATIC_DRAW);
    }
    glUseProgram(p_plain.id);
    constexpr float IDENTITY[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix3fv(p_plain.projection, 1, GL_FALSE, IDENTITY);
    glUniform1i(p_plain.texture, 0);
    glUniform1f(p_plain.straight, 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(GlPrograms::POSITION);
    glEnableVertexAttribArray(GlPrograms::UV);
    glEnableVertexAttribArray(GlPrograms::COLOUR);
    glVertexAttribPointer(GlPrograms::POSITION, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(GlPrograms::UV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glVertexAttribPointer(GlPrograms::COLOUR, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void KeptFrame::forgetGl() {
    m_texture = 0;
    m_framebuffer = 0;
    m_vertices = 0;
    m_refused = false;
}

void KeptFrame::release() {
    if (m_framebuffer != 0) {
        const GLuint framebuffer = m_framebuffer;
        glDeleteFramebuffers(1, &framebuffer);
    }
    if (m_texture != 0) {
        const GLuint texture = m_texture;
        glDeleteTextures(1, &texture);
    }
    if (m_vertices != 0) {
        const GLuint buffer = m_vertices;
        glDeleteBuffers(1, &buffer);
    }
    forgetGl();
}

}  // namespace ostrel
