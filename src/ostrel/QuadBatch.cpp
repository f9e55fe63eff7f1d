/*
 * Collects textured quads into runs that share one state (page, blend, filter, clip) and sends
 * each run as a single indexed draw. A quad may join an earlier run when nothing drawn since then
 * lies under it, so the picture is the same as in strict order with fewer draws. begin() sets the
 * projection and surface that flush() later uses, so it comes before the quads. While a record is
 * set, quads are also written there with the pixels they touch, and nothing goes to the GPU.
 */
#include "ostrel/QuadBatch.h"

#include <algorithm>
#include <cmath>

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
        // Gives d * (c * a + 1 - a): an opaque 0.5 over 0.8 leaves 0.4, and white changes nothing.
        // The target's alpha stays as it was.
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
            return;
        // Gives s + d * (1 - s): 0.5 over 0.8 makes 0.9, so the result lightens without passing 1.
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
// The upright box round a box's corners as p_to maps them.
struct Mapped {
    double left, top, right, bottom;
};
// All four corners are mapped because a turn can make any of them the outermost: a 4 by 2 box
// turned a quarter gives 2 by 4. The result starts from the first corner and not from zero, which
// would stretch the box to the origin.
Mapped mapped(const Affine& p_to, double p_left, double p_top, double p_right, double p_bottom) {
    const double xs[4] = {p_left, p_right, p_right, p_left};
    const double ys[4] = {p_top, p_top, p_bottom, p_bottom};
    Mapped m{p_to.applyX(xs[0], ys[0]), p_to.applyY(xs[0], ys[0]), 0, 0};
    m.right = m.left;
    m.bottom = m.top;
    for (int i = 1; i < 4; ++i) {
        const double x = p_to.applyX(xs[i], ys[i]), y = p_to.applyY(xs[i], ys[i]);
        m.left = std::min(m.left, x);
        m.right = std::max(m.right, x);
        m.top = std::min(m.top, y);
        m.bottom = std::max(m.bottom, y);
    }
    return m;
}
}  // namespace

QuadBatch::QuadBatch() {
    // All slots exist from the start and their number is the limit place() checks. The list does
    // not grow later, so a Run reference stays valid while a quad is added.
    m_runs.resize(MAX_PENDING_RUNS);
    m_runs.front().vertices.reserve(INITIAL_QUADS * 4);
}

QuadBatch::~QuadBatch() = default;

void QuadBatch::Box::grow(const Box& p_other) {
    left = std::min(left, p_other.left);
    top = std::min(top, p_other.top);
    right = std::max(right, p_other.right);
    bottom = std::max(bottom, p_other.bottom);
}

// The clip is part of a run's state, so a change needs no flush: pending quads keep the clip they
// were added with.
void QuadBatch::setClip(const std::optional<PixelRect>& p_clip) { m_clip = p_clip; }

std::size_t QuadBatch::pending() const {
    std::size_t quads = 0;
    for (std::size_t i = 0; i < m_pendingRuns; ++i) quads += m_runs[i].boxes.size();
    return quads;
}

// Clearing keeps the memory of each slot for the next runs. State and bounds are left stale, since
// place() sets both when it takes a slot again.
void QuadBatch::discard() {
    for (std::size_t i = 0; i < m_pendingRuns; ++i) {
        m_runs[i].vertices.clear();
        m_runs[i].boxes.clear();
    }
    m_pendingRuns = 0;
}

// Finds the run a quad may join, from newest to oldest, or opens a new one. With runs A and B
// pending, a quad of A's state that misses all of B's quads joins A, giving two draws and not
// three; if it meets one of them, it must open a third.
QuadBatch::Run& QuadBatch::place(const State& state, const Box& p_box) {
    // Walking back, the quad may pass a run only when it covers none of its
    // quads: it would be drawn before them.
    std::size_t compared = 0;
    for (std::size_t i = m_pendingRuns; i-- > 0;) {
        Run& run = m_runs[i];
        // Tested before any overlap: the quad goes to the end of this run and so is still drawn
        // over the quads already in it. A full run of the same state is treated like a foreign one
        // below.
        if (run.state == state && !run.full()) return run;
        // The bounds of the whole run settle most cases without looking at single quads.
        if (!run.bounds.meets(p_box)) continue;
        compared += run.boxes.size();
        // Giving up here is a matter of cost only: a new run at the end keeps the order right and
        // adds one draw.
        if (compared > MAX_COMPARED_QUADS) break;
        const bool covers =
            std::any_of(run.boxes.begin(), run.boxes.end(), [&](const Box& p_quad) { return p_quad.meets(p_box); });
        if (covers) break;
    }
    // With every slot taken, flush() draws them all and sets the count to 0, so the line below
    // takes the first slot.
    if (m_pendingRuns == m_runs.size()) flush();
    Run& run = m_runs[m_pendingRuns++];
    run.state = state;
    run.bounds = p_box;
    return run;
}

// Four vertices and one box go in together: pending() counts quads by boxes, drawRun() by
// vertices, and keep() takes the last four vertices as this quad.
void QuadBatch::push(Run& p_run, const Box& p_box, const float p_x[4], const float p_y[4], const float p_u[4],
                     const float p_v[4], const Colour& p_c) {
    const float r = float(p_c.r), g = float(p_c.g), b = float(p_c.b), a = float(p_c.a);
    for (int i = 0; i < 4; ++i) p_run.vertices.push_back(Vertex{p_x[i], p_y[i], p_u[i], p_v[i], r, g, b, a});
    p_run.boxes.push_back(p_box);
    p_run.bounds.grow(p_box);
    ++m_quadCount;
}

QuadBatch::Box QuadBatch::boxOf(const float p_x[4], const float p_y[4]) {
    const auto [left, right] = std::minmax({p_x[0], p_x[1], p_x[2], p_x[3]});
    const auto [top, bottom] = std::minmax({p_y[0], p_y[1], p_y[2], p_y[3]});
    return {left, top, right, bottom};
}

void QuadBatch::add(Texture& p_texture, const Affine& p_toWorld, const Colour& p_colour, BlendMode p_blend,
                    Filter* p_filter) {
    if (p_colour.a <= 0 || !p_texture.loaded()) return;
    const Texture::Quad& q = p_texture.quad();
    float x[4], y[4];
    const auto& m = p_toWorld;
    for (int i = 0; i < 4; ++i) {
        x[i] = float(m.a * q.x[i] + m.c * q.y[i] + m.tx);
        y[i] = float(m.b * q.x[i] + m.d * q.y[i] + m.ty);
    }
    const Box box = boxOf(x, y);
    // The state names the page and not the texture, so different cuts of one page share a run.
    const State state{&p_texture.page(), p_blend, p_filter, p_texture.premultiplied(), m_clip};
    Run& run = place(state, box);
    push(run, box, x, y, q.u, q.v, p_colour);
    // Comes after push(), because keep() reads the quad back from the end of the run.
    if (m_record != nullptr) {
        keep(state, run, p_texture.version(), solidPixels(p_texture, p_toWorld, p_colour, p_blend, p_filter),
             reachPixels(p_texture, p_toWorld, p_blend, p_filter));
    }
}

// Gives the device pixels this quad surely hides completely, or an empty rectangle when that
// cannot be said. It errs on the small side: too large a result would claim that pixels are hidden
// which still show what lies beneath.
PixelRect QuadBatch::solidPixels(const Texture& p_texture, const Affine& p_toWorld, const Colour& p_colour,
                                 BlendMode p_blend, const Filter* p_filter) const {
    const std::optional<Texture::Solid>& solid = p_texture.solid();
    // Drawn over what lies beneath as (1 - alpha) of it: nothing of it stays
    // only at an alpha of exactly 1, unfiltered, and upright on the surface.
    if (!solid || p_colour.a != 1.0 || p_blend != BlendMode::Normal || p_filter != nullptr) return {};
    const Affine toPixels = m_projection * p_toWorld;
    if (toPixels.b != 0 || toPixels.c != 0) return {};
    const double xa = toPixels.applyX(solid->left, 0), xb = toPixels.applyX(solid->right, 0);
    const double ya = toPixels.applyY(0, solid->top), yb = toPixels.applyY(0, solid->bottom);
    // A mirrored scale swaps the edges, so they are sorted again.
    const double left = std::min(xa, xb), right = std::max(xa, xb);
    const double top = std::min(ya, yb), bottom = std::max(ya, yb);
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return {};
    // Whole pixels a pixel inside: every pixel centre there samples the box.
    const double x0 = std::ceil(left + 1), x1 = std::floor(right - 1);
    const double y0 = std::ceil(top + 1), y1 = std::floor(bottom - 1);
    if (x1 <= x0 || y1 <= y0) return {};
    const PixelRect surface{0, 0, m_surfaceWidth, m_surfaceHeight};
    // Clamped while still a double, since converting a value outside the range of int is
    // undefined.
    const auto clamp = [](double p_v, int p_hi) { return static_cast<int>(std::clamp(p_v, 0.0, double(p_hi))); };
    const int l = clamp(x0, m_surfaceWidth), t = clamp(y0, m_surfaceHeight);
    PixelRect rect{l, t, clamp(x1, m_surfaceWidth) - l, clamp(y1, m_surfaceHeight) - t};
    rect = rect.intersect(surface);
    if (m_clip) rect = rect.intersect(*m_clip);
    return rect.empty() ? PixelRect{} : rect;
}

// Gives the pixels the visible part of the texture can touch, erring on the large side, in
// contrast to solidPixels(). No value means no such bound is known, and keep() then takes all the
// quad covers; an empty rectangle means it draws nothing visible.
std::optional<PixelRect> QuadBatch::reachPixels(Texture& p_texture, const Affine& p_toWorld, BlendMode p_blend,
                                                const Filter* p_filter) const {
    // Every program gives a clear sample as zero, times the quad's colour; a
    // filter may make something of it, and without blending zero is written.
    if (p_blend == BlendMode::None || p_filter != nullptr) return std::nullopt;
    const std::optional<Texture::Solid>& content = p_texture.content(p_texture.premultiplied());
    if (!content) return std::nullopt;
    if (content->right <= content->left || content->bottom <= content->top) return PixelRect{};
    const auto [left, top, right, bottom] =
        mapped(m_projection * p_toWorld, content->left, content->top, content->right, content->bottom);
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) {
        return std::nullopt;
    }
    // A pixel's margin round it: what rasterising rounds never leaves it.
    const double limit = 1 << 20;
    const double x0 = std::clamp(std::floor(left) - 1, -limit, limit),
                 x1 = std::clamp(std::ceil(right) + 1, -limit, limit);
    const double y0 = std::clamp(std::floor(top) - 1, -limit, limit),
                 y1 = std::clamp(std::ceil(bottom) + 1, -limit, limit);
    return PixelRect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

// The corners are already in world units, and corner i takes texture corner i, so they must come
// in the order of the texture's quad. The record gets no solid or reach rectangle worked out for
// such a quad.
void QuadBatch::addCorners(Texture& p_texture, const float p_x[4], const float p_y[4], const Colour& p_colour,
                           BlendMode p_blend, Filter* p_filter) {
    if (p_colour.a <= 0 || !p_texture.loaded()) return;
    const Texture::Quad& q = p_texture.quad();
    const Box box = boxOf(p_x, p_y);
    const State state{&p_texture.page(), p_blend, p_filter, p_texture.premultiplied(), m_clip};
    Run& run = place(state, box);
    push(run, box, p_x, p_y, q.u, q.v, p_colour);
    if (m_record != nullptr) keep(state, run, p_texture.version());
}

void QuadBatch::keep(const State& p_state, const Run& p_run, std::uint64_t p_pageVersion, const PixelRect& p_solid,
                     const std::optional<PixelRect>& p_reach) {
    DrawRecord::Quad quad;
    quad.page = p_state.page;
    quad.pageVersion = p_pageVersion;
    quad.premultiplied = p_state.premultiplied;
    quad.blend = p_state.blend;
    quad.filter = p_state.filter;
    quad.clip = p_state.clip;
    quad.projection = m_projection;
    if (p_state.filter != nullptr) {
        // What the filter would send now; a change of its look is a change of the frame.
        p_state.filter->bind();
        quad.filterSerial = p_state.filter->serial();
        quad.constants = p_state.filter->constants();
    }
    // The quad just pushed is the last four vertices, so nothing else may be added to the run
    // between push() and this call.
    std::copy(p_run.vertices.end() - 4, p_run.vertices.end(), quad.vertices);
    quad.covered = DrawRecord::pixelsOf(quad.vertices, m_projection, p_state.clip, m_surfaceWidth, m_surfaceHeight);
    // covered is everything under the quad's shape; pixels is narrowed to where it can change the
    // picture.
    quad.pixels = p_reach ? quad.covered.intersect(*p_reach) : quad.covered;
    quad.solid = p_solid;
    m_record->add(quad);
}

// Puts a recorded quad back in the batch with its own clip, not the current one. Its vertices are
// still in world units and flush() maps them with the projection set by begin(), so that must
// match the one kept in the quad. It is not recorded again.
void QuadBatch::replay(const DrawRecord::Quad& p_quad) {
    const State state{p_quad.page, p_quad.blend, p_quad.filter, p_quad.premultiplied, p_quad.clip};
    float x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = p_quad.vertices[i].x;
        y[i] = p_quad.vertices[i].y;
    }
    const Box box = boxOf(x, y);
    Run& run = place(state, box);
    run.vertices.insert(run.vertices.end(), p_quad.vertices, p_quad.vertices + 4);
    run.boxes.push_back(box);
    run.bounds.grow(box);
    ++m_quadCount;
}

void QuadBatch::begin(const Affine& p_worldToPixels, int p_surfaceWidth, int p_surfaceHeight, GlPrograms* p_programs) {
    // Pending quads belong to the old projection and surface, so they are drawn before either
    // changes.
    flush();
    m_projection = p_worldToPixels;
    m_surfaceWidth = p_surfaceWidth;
    m_surfaceHeight = p_surfaceHeight;
    m_programs = p_programs;
    m_clip.reset();
}

void QuadBatch::flush() {
    for (std::size_t i = 0; i < m_pendingRuns; ++i) drawRun(m_runs[i]);
    discard();
}

void QuadBatch::drawRun(const Run& p_run) {
    if (p_run.vertices.empty()) return;
    // Counts each run that holds quads, even one that is then not sent; m_sent below counts those
    // that reach the GPU. While recording, the first can therefore grow and the second does not.
    ++m_drawCalls;
    if (m_record != nullptr || m_programs == nullptr || p_run.state.page == nullptr || m_surfaceWidth <= 0 ||
        m_surfaceHeight <= 0)
        return;
    const GLuint texture = p_run.state.page->glName();
    if (texture == 0) return;
    std::optional<PixelRect> scissor = p_run.state.clip;
    // The limit narrows a run's own clip, or stands in for it where the run has none.
    if (m_limit) scissor = scissor ? scissor->intersect(*m_limit) : *m_limit;
    // A run none of whose quads reaches the scissor gives no pixel: it is not sent.
    if (scissor && (scissor->empty() || !reaches(p_run.bounds, *scissor))) return;
    if (m_vertexBuffer == 0) {
        GLuint buffers[2] = {0, 0};
        glGenBuffers(2, buffers);
        m_vertexBuffer = buffers[0];
        m_indexBuffer = buffers[1];
        // The same indices serve every run, so they are uploaded once: quad 1 is 4, 5, 6 and 4, 6,
        // 7. They are 16 bits wide, so MAX_QUADS may not pass 16384, whose last vertex is 65535.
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
    Filter* filter = p_run.state.filter;
    const GlPrograms::Program& program = m_programs->get(filter);
    glUseProgram(program.id);
    // World -> device pixels -> clip space (y up).
    const Affine& w = m_projection;
    // On an 800 by 600 surface, x 400 becomes 400 * 2 / 800 - 1 = 0, y 0 becomes 1 and y 600
    // becomes -1. The matrix below is written column by column, as GL reads it.
    const float sx = 2.0f / float(m_surfaceWidth), sy = -2.0f / float(m_surfaceHeight);
    const float matrix[9] = {float(w.a) * sx,         float(w.b) * sy,         0, float(w.c) * sx, float(w.d) * sy, 0,
                             float(w.tx) * sx - 1.0f, float(w.ty) * sy + 1.0f, 1};
    glUniformMatrix3fv(program.projection, 1, GL_FALSE, matrix);
    glUniform1i(program.texture, 0);
    glUniform1f(program.straight, p_run.state.premultiplied ? 0.0f : 1.0f);
    if (filter != nullptr) {
        filter->bind();
        if (program.constants >= 0) glUniform4fv(program.constants, Filter::CONSTANTS, filter->constants().data());
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    applyBlend(p_run.state.blend);
    if (scissor) {
        const PixelRect& c = *scissor;
        glEnable(GL_SCISSOR_TEST);
        // GL counts from the bottom: on a surface 600 high, a clip at y 10 and 50 high starts at
        // 600 - 10 - 50 = 540, plus the origin.
        glScissor(m_originX + c.x, m_originY + m_surfaceHeight - c.y - c.height, std::max(0, c.width),
                  std::max(0, c.height));
    } else {
        // The test stays on from an earlier run until it is switched off.
        glDisable(GL_SCISSOR_TEST);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(p_run.vertices.size() * sizeof(Vertex)), p_run.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    static_assert(sizeof(Vertex) == 8 * sizeof(float));
    // Attribute pointers take the buffer bound at the time of the call, so the vertex buffer is
    // bound before this. The layout expects eight floats without gaps, as asserted above.
    GlPrograms::pointAttributes();
    // Six indices for every four vertices: 3 quads are 12 vertices and 18 indices.
    glDrawElements(GL_TRIANGLES, GLsizei(p_run.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++m_sent;
}

// Compares in device pixels and errs towards true: a box ending at 99.5 still reaches a rectangle
// that starts at 100. A needless draw is cut by the scissor, while a wrong false would lose
// pixels.
bool QuadBatch::reaches(const Box& p_bounds, const PixelRect& p_rect) const {
    const auto [left, top, right, bottom] =
        mapped(m_projection, p_bounds.left, p_bounds.top, p_bounds.right, p_bounds.bottom);
    // A pixel's margin round the box: what rasterising rounds never leaves it.
    return left - 1.0 < p_rect.x + p_rect.width && p_rect.x < right + 1.0 && top - 1.0 < p_rect.y + p_rect.height &&
           p_rect.y < bottom + 1.0;
}

// The names are dropped without a GL call, as they belong to a context that is gone. Zero makes
// the next drawRun() create both buffers and fill the indices again; pending quads stay.
void QuadBatch::forgetGl() {
    m_vertexBuffer = 0;
    m_indexBuffer = 0;
}

}  // namespace ostrel
