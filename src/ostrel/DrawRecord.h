// The quads of one frame in the order they were drawn, with everything that
// decides their pixels. Set beside the last frame's record it gives the few
// rectangles of the surface whose pixels may differ; every other pixel is
// covered by the same quads in the same order in both frames and stays as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ostrel/BlendMode.h"
#include "ostrel/Filter.h"
#include "ostrel/Geometry.h"

namespace ostrel {

class Texture;

class DrawRecord {
public:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    struct Quad {
        Texture* page = nullptr;  // for comparing only in an older record: it may be gone
        std::uint64_t pageVersion = 0;
        bool premultiplied = false;
        BlendMode blend = BlendMode::Normal;
        Filter* filter = nullptr;
        std::uint64_t filterSerial = 0;
        Filter::Constants constants{};
        std::optional<PixelRect> clip;
        Affine projection;
        Vertex vertices[4];
        PixelRect covered;  // the surface pixels it covers, each shaded where it is drawn
        PixelRect pixels;   // those whose colour it may change
        PixelRect solid;    // those it fills whatever lies beneath (may be empty)
        bool sameLook(const Quad& p_other) const;
    };

    // More rectangles than this are joined: each one is a pass over the frame's quads.
    static constexpr std::size_t MAX_RECTS = 12;

    void clear() { m_quads.clear(); }
    void add(const Quad& p_quad) { m_quads.push_back(p_quad); }
    const std::vector<Quad>& quads() const { return m_quads; }

    // The rectangles of a surface of this size that hold every pixel that may
    // differ from p_before; none when both frames look the same.
    std::vector<PixelRect> changesSince(const DrawRecord& p_before, int p_width, int p_height) const;

    // The pixels a quad of these corners may touch under a projection, within
    // its clip and the surface.
    // Bit for bit, not by value: a NaN equals itself and -0 differs from 0, so a
    // frame drawn the same is never redrawn and one that may differ always is.
    static bool sameBits(const Affine& p_a, const Affine& p_b);
    static PixelRect pixelsOf(const Vertex p_vertices[4], const Affine& p_projection,
                              const std::optional<PixelRect>& p_clip, int p_width, int p_height);

private:
    std::vector<Quad> m_quads;
};

}  // namespace ostrel
