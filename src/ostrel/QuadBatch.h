// Collects textured quads and sends each run of equal state (page, blend mode,
// filter, premultiplied flag, clip) to the GPU as one draw call. A quad whose
// state differs from the last run joins an earlier run of its state when it
// overlaps nothing drawn since, so interleaved pictures of a few pages that do
// not cover each other (a board of units of five colours) cost a draw call per
// page and look the same. Vertex memory is kept from frame to frame: drawing a
// quad allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ostrel/BlendMode.h"
#include "ostrel/DrawRecord.h"
#include "ostrel/Geometry.h"
#include "ostrel/Texture.h"

namespace ostrel {

class Filter;
class GlPrograms;

class QuadBatch {
public:
    // x, y, u, v, r, g, b, a: colour straight, multipliers may exceed 1.
    using Vertex = DrawRecord::Vertex;
    static constexpr std::size_t MAX_QUADS = 8192;  // per draw call (16-bit indices)

    QuadBatch();
    ~QuadBatch();

    // Adds the texture's quad placed by p_toWorld (from the picture's own pixels,
    // centred, to the camera's world). Quads of a released or unloaded texture,
    // and quads of alpha 0, are skipped.
    void add(Texture& p_texture, const Affine& p_toWorld, const Colour& p_colour, BlendMode p_blend, Filter* p_filter);
    // Adds a quad of four given world corners (top-left, top-right, bottom-right,
    // bottom-left) showing the whole texture.
    void addCorners(Texture& p_texture, const float p_x[4], const float p_y[4], const Colour& p_colour,
                    BlendMode p_blend, Filter* p_filter);

    // The clip of the quads added from now on; empty optional for none.
    void setClip(const std::optional<PixelRect>& p_clip);

    // For the engine: the frame's camera projection and the GPU side.
    void begin(const Affine& p_worldToPixels, int p_surfaceWidth, int p_surfaceHeight, GlPrograms* p_programs);
    // Where the surface sits in the window's framebuffer, from its bottom-left
    // corner: a window wider than the stage puts it between bars.
    void setSurfaceOrigin(int p_x, int p_y) {
        m_originX = p_x;
        m_originY = p_y;
    }
    void flush();

    // While a record is set, every quad added is also kept there, and runs are
    // only counted, not drawn: the frame is drawn later from the record.
    void setRecord(DrawRecord* p_record) { m_record = p_record; }
    // Draws only inside this rectangle of the surface; empty optional for all of it.
    void setLimit(const std::optional<PixelRect>& p_limit) { m_limit = p_limit; }
    // Adds a recorded quad again, with its state (the projection is the caller's).
    void replay(const DrawRecord::Quad& p_quad);

    // Draw calls sent to the GPU so far: runs that can show no pixel are not sent.
    long long sent() const { return m_sent; }
    // Counters since resetCounters().
    int drawCalls() const { return m_drawCalls; }
    int quads() const { return m_quadCount; }
    void resetCounters() {
        m_drawCalls = 0;
        m_quadCount = 0;
    }
    // Quads waiting in the pending runs (for tests and the benchmark).
    std::size_t pending() const;
    // Empties the pending runs without drawing (the benchmark measures the CPU side).
    void discard();

    void forgetGl();

private:
    struct State {
        Texture* page = nullptr;
        BlendMode blend = BlendMode::Normal;
        Filter* filter = nullptr;
        bool premultiplied = false;
        std::optional<PixelRect> clip;
        friend bool operator==(const State&, const State&) = default;
    };
    // A quad's bounds in world pixels; quads whose bounds are apart share no pixel.
    struct Box {
        float left, top, right, bottom;
        bool meets(const Box& p_other) const {
            return left <= p_other.right && p_other.left <= right && top <= p_other.bottom && p_other.top <= bottom;
        }
        void grow(const Box& p_other);
    };
    static Box boxOf(const float p_x[4], const float p_y[4]);
    struct Run {
        State state;
        std::vector<Vertex> vertices;
        std::vector<Box> boxes;  // one a quad
        Box bounds{};            // of all its quads
        bool full() const { return vertices.size() >= MAX_QUADS * 4; }
    };
    // Runs waiting to be drawn, and how many quads' bounds a placement may compare
    // before the quad simply starts a new run.
    static constexpr std::size_t MAX_PENDING_RUNS = 16;
    static constexpr std::size_t MAX_COMPARED_QUADS = 256;

    // The run a quad of this state and these bounds goes to, started if need be.
    Run& place(const State& p_state, const Box& p_box);
    void push(Run& p_run, const Box& p_box, const float p_x[4], const float p_y[4], const float p_u[4],
              const float p_v[4], const Colour& p_c);
    void keep(const State& p_state, const Run& p_run, std::uint64_t p_pageVersion, const PixelRect& p_solid = {},
              const std::optional<PixelRect>& p_reach = std::nullopt);
    // The surface pixels whose colour the picture may change, for a blending
    // that leaves a pixel as it is under a clear sample; none where that
    // cannot be told (then the quad may change all it covers).
    std::optional<PixelRect> reachPixels(Texture& p_texture, const Affine& p_toWorld, BlendMode p_blend,
                                         const Filter* p_filter) const;
    // The surface pixels that a picture drawn upright at full alpha fills
    // whatever lies beneath; none where that cannot be told.
    PixelRect solidPixels(const Texture& p_texture, const Affine& p_toWorld, const Colour& p_colour, BlendMode p_blend,
                          const Filter* p_filter) const;
    void drawRun(const Run& p_run);
    // Whether a box of world pixels lies within a pixel of this rectangle of the surface.
    bool reaches(const Box& p_bounds, const PixelRect& p_rect) const;

    std::vector<Run> m_runs;  // the first m_pendingRuns are in use; the others keep their memory
    std::size_t m_pendingRuns = 0;
    std::optional<PixelRect> m_clip;
    std::optional<PixelRect> m_limit;
    DrawRecord* m_record = nullptr;
    Affine m_projection;
    int m_surfaceWidth = 0, m_surfaceHeight = 0;
    int m_originX = 0, m_originY = 0;
    GlPrograms* m_programs = nullptr;
    unsigned m_vertexBuffer = 0, m_indexBuffer = 0;
    int m_drawCalls = 0;
    int m_quadCount = 0;
    long long m_sent = 0;
};

}  // namespace ostrel
