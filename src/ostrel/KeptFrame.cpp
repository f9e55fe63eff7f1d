#include "ostrel/KeptFrame.h"

#include <cstdlib>
#include <cstring>

#include "base/ProcessState.h"
#include "ostrel/Gl.h"

namespace ostrel {

namespace {

// In a browser every question about the GPU's errors waits for the GPU to
// finish all the work queued before it, milliseconds a frame. So the GPU is
// asked only until it has once made and filled a kept picture since its
// context was made: a GPU that keeps a picture of one size keeps any other
// no larger than the stage. QUILLOMAR_GL_CHECKS=every asks after every call
// that may be refused, for development.
struct Questions {
    bool proven = false;
    long asked = 0;
};
Questions g_questions;
const base::ProcessState::Part QUESTIONS_STATE{"ostrel::KeptFrame questions", [] { g_questions = {}; }};

bool askingEveryTime() {
    static const bool EVERY = [] {
        const char* setting = std::getenv("QUILLOMAR_GL_CHECKS");
        return setting != nullptr && std::strcmp(setting, "every") == 0;
    }();
    return EVERY;
}

bool asking() { return askingEveryTime() || !g_questions.proven; }

// Empties the GPU's error flags: true when any was raised since the last time.
bool refusedSinceAsked() {
    bool refused = false;
    for (;;) {
        ++g_questions.asked;
        if (glGetError() == GL_NO_ERROR) return refused;
        refused = true;
    }
}

}  // namespace

long KeptFrame::gpuQuestions() { return g_questions.asked; }

bool KeptFrame::prepare(int p_width, int p_height) {
    m_made = false;
    if (m_refused) return false;
    if (m_texture != 0 && p_width == m_width && p_height == m_height) return true;
    release();
    m_width = p_width;
    m_height = p_height;
    // The window's own channels: a copy from it needs no more than it has.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const GLenum layout = alphaBits > 0 ? GL_RGBA : GL_RGB;
    const bool ask = asking();
    if (ask) refusedSinceAsked();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    m_texture = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Shown pixel for pixel: nearest keeps every value as drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), p_width, p_height, 0, layout, GL_UNSIGNED_BYTE, nullptr);
    if (ask && refusedSinceAsked()) {
        release();
        m_refused = true;
        return false;
    }
    m_made = true;
    return true;
}

void KeptFrame::show(int p_originX, int p_originY, const GlPrograms::Program& p_copy) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawPicture(p_originX, p_originY, p_copy);
}

void KeptFrame::put(const PixelRect& p_rect, int p_originX, int p_originY, const GlPrograms::Program& p_copy) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(p_originX + p_rect.x, p_originY + m_height - p_rect.y - p_rect.height, p_rect.width, p_rect.height);
    drawPicture(p_originX, p_originY, p_copy);
}

void KeptFrame::drawPicture(int p_originX, int p_originY, const GlPrograms::Program& p_copy) {
    glViewport(p_originX, p_originY, m_width, m_height);
    if (m_vertices == 0) {
        // Corners in clip space with the picture's texture coordinates (both
        // with rows bottom up) and a plain white colour.
        constexpr float QUAD[4][8] = {
            {-1, -1, 0, 0, 1, 1, 1, 1}, {1, -1, 1, 0, 1, 1, 1, 1}, {-1, 1, 0, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        m_vertices = buffer;
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBufferData(GL_ARRAY_BUFFER, sizeof(QUAD), QUAD, GL_STATIC_DRAW);
    }
    glUseProgram(p_copy.id);
    constexpr float IDENTITY[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix3fv(p_copy.projection, 1, GL_FALSE, IDENTITY);
    glUniform1i(p_copy.texture, 0);
    glUniform1f(p_copy.straight, 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    GlPrograms::pointAttributes();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

bool KeptFrame::keep(const std::vector<PixelRect>& p_rects, int p_originX, int p_originY) {
    if (m_texture == 0) return false;
    const bool ask = asking();
    if (ask) refusedSinceAsked();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    const PixelRect stage{0, 0, m_width, m_height};
    for (const PixelRect& rect : p_rects) {
        const PixelRect r = rect.intersect(stage);
        if (r.empty()) continue;
        const int bottom = m_height - r.y - r.height;
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, r.x, bottom, p_originX + r.x, p_originY + bottom, r.width, r.height);
    }
    if (!ask || !refusedSinceAsked()) {
        g_questions.proven = true;
        return true;
    }
    release();
    m_refused = true;
    return false;
}

void KeptFrame::forgetGl() {
    // A new context is a new GPU to ask.
    g_questions.proven = false;
    forgetNames();
}

void KeptFrame::forgetNames() {
    m_texture = 0;
    m_vertices = 0;
    m_refused = false;
}

void KeptFrame::release() {
    if (m_texture != 0) {
        const GLuint texture = m_texture;
        glDeleteTextures(1, &texture);
    }
    if (m_vertices != 0) {
        const GLuint buffer = m_vertices;
        glDeleteBuffers(1, &buffer);
    }
    const bool refused = m_refused;
    forgetNames();
    m_refused = refused;
}

}  // namespace ostrel
