#include "ostrel/QuadBatch.h"

#include "ostrel/Filter.h"
#include "ostrel/Gl.h"
#include "ostrel/GlPrograms.h"

namespace ostrel {

namespace {
constexpr std::size_t INITIAL_QUADS = 1024;

void applyBlend(BlendMode p_mode) {
    // Every program writes premultiplied colour.
    switch (p_mode) {
        case BlendMode::None:
            glDisable(GL_BLEND);
            return;
        case BlendMode::Normal:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Add:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            return;
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Screen:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
            return;
        case BlendMode::Erase:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            return;
    }
}
}  // namespace

QuadBatch::QuadBatch() { m_vertices.reserve(INITIAL_QUADS * 4); }

QuadBatch::~QuadBatch() = default;

void QuadBatch::setClip(const std::optional<PixelRect>& p_clip) { m_clip = p_clip; }

void QuadBatch::prepare(Texture& p_texture, BlendMode p_blend, Filter* p_filter) {
    Texture* page = &p_texture.page();
    const bool premultiplied = p_texture.premultiplied();
    if (m_state.page == page && m_state.blend == p_blend && m_state.filter == p_filter &&
        m_state.premultiplied == premultiplied && m_state.clip == m_clip && m_vertices.size() < MAX_QUADS * 4) {
        return;
    }
    if (!m_vertices.empty()) flush();
    m_state = State{page, p_blend, p_filter, premultiplied, m_clip};
}

void QuadBatch::push(const float p_x[4], const float p_y[4], const float p_u[4], const float p_v[4],
                     const Colour& p_c) {
    const float r = float(p_c.r), g = float(p_c.g), b = float(p_c.b), a = float(p_c.a);
    for (int i = 0; i < 4; ++i) m_vertices.push_back(Vertex{p_x[i], p_y[i], p_u[i], p_v[i], r, g, b, a});
    ++m_quadCount;
}

void QuadBatch::add(Texture& p_texture, const Affine& p_toWorld, const Colour& p_colour, BlendMode p_blend,
                    Filter* p_filter) {
    if (p_colour.a <= 0 || !p_texture.loaded()) return;
    prepare(p_texture, p_blend, p_filter);
    const Texture::Quad& q = p_texture.quad();
    float x[4], y[4];
    const auto& m = p_toWorld;
    for (int i = 0; i < 4; ++i) {
        x[i] = float(m.a * q.x[i] + m.c * q.y[i] + m.tx);
        y[i] = float(m.b * q.x[i] + m.d * q.y[i] + m.ty);
    }
    push(x, y, q.u, q.v, p_colour);
}

void QuadBatch::addCorners(Texture& p_texture, const float p_x[4], const float p_y[4], const Colour& p_colour,
                           BlendMode p_blend, Filter* p_filter) {
    if (p_colour.a <= 0 || !p_texture.loaded()) return;
    prepare(p_texture, p_blend, p_filter);
    const Texture::Quad& q = p_texture.quad();
    push(p_x, p_y, q.u, q.v, p_colour);
}

void QuadBatch::begin(const Affine& p_worldToPixels, int p_surfaceWidth, int p_surfaceHeight, GlPrograms* p_programs) {
    if (!m_vertices.empty()) flush();
    m_projection = p_worldToPixels;
    m_surfaceWidth = p_surfaceWidth;
    m_surfaceHeight = p_surfaceHeight;
    m_programs = p_programs;
    m_clip.reset();
}

void QuadBatch::flush() {
    if (m_vertices.empty()) return;
    ++m_drawCalls;
    if (m_programs == nullptr || m_state.page == nullptr || m_surfaceWidth <= 0 || m_surfaceHeight <= 0) {
        m_vertices.clear();
        return;
    }
    const GLuint texture = m_state.page->glName();
    if (texture == 0) {
        m_vertices.clear();
        return;
    }
    if (m_vertexBuffer == 0) {
        GLuint buffers[2] = {0, 0};
        glGenBuffers(2, buffers);
        m_vertexBuffer = buffers[0];
        m_indexBuffer = buffers[1];
        std::vector<GLushort> indices(MAX_QUADS * 6);
        for (std::size_t i = 0; i < MAX_QUADS; ++i) {
            const auto base = static_cast<GLushort>(i * 4);
            const GLushort quad[6] = {base, GLushort(base + 1), GLushort(base + 2),
                                      base, GLushort(base + 2), GLushort(base + 3)};
            std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(i * 6));
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                     GL_STATIC_DRAW);
    }
    Filter* filter = m_state.filter;
    const GlPrograms::Program& program = m_programs->get(filter);
    glUseProgram(program.id);
    // World -> device pixels -> clip space (y up).
    const Affine& w = m_projection;
    const float sx = 2.0f / float(m_surfaceWidth), sy = -2.0f / float(m_surfaceHeight);
    const float matrix[9] = {float(w.a) * sx,         float(w.b) * sy,         0, float(w.c) * sx, float(w.d) * sy, 0,
                             float(w.tx) * sx - 1.0f, float(w.ty) * sy + 1.0f, 1};
    glUniformMatrix3fv(program.projection, 1, GL_FALSE, matrix);
    glUniform1i(program.texture, 0);
    glUniform1f(program.straight, m_state.premultiplied ? 0.0f : 1.0f);
    if (filter != nullptr) {
        filter->bind();
        if (program.constants >= 0) glUniform4fv(program.constants, Filter::CONSTANTS, filter->constants().data());
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    applyBlend(m_state.blend);
    if (m_state.clip) {
        const PixelRect& c = *m_state.clip;
        glEnable(GL_SCISSOR_TEST);
        glScissor(m_originX + c.x, m_originY + m_surfaceHeight - c.y - c.height, std::max(0, c.width),
                  std::max(0, c.height));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(Vertex)), m_vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(GlPrograms::POSITION);
    glEnableVertexAttribArray(GlPrograms::UV);
    glEnableVertexAttribArray(GlPrograms::COLOUR);
    glVertexAttribPointer(GlPrograms::POSITION, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(GlPrograms::UV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glVertexAttribPointer(GlPrograms::COLOUR, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glDrawElements(GL_TRIANGLES, GLsizei(m_vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    m_vertices.clear();
}

void QuadBatch::forgetGl() {
    m_vertexBuffer = 0;
    m_indexBuffer = 0;
}

}  // namespace ostrel
