// Where a frame changes, what lies beneath the change usually stands still: the
// room behind a breathing patient, the board under a pulsing hint. This keeps
// pictures of those still layers, each a rectangle of the surface as it stood
// after the first quads of a frame that touch it, so that a later frame whose
// first quads there are the same can put the picture back and draw only the
// rest over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ostrel/DrawRecord.h"
#include "ostrel/Geometry.h"
#include "ostrel/GlPrograms.h"

namespace ostrel {

class KeptFrame;

class StillLayers {
public:
    using Quads = std::vector<DrawRecord::Quad>;

    StillLayers();
    ~StillLayers();

    // Of the quads that may touch p_rect, how many from the first are drawn
    // the same in both lists.
    static std::size_t sameCount(const Quads& p_now, const Quads& p_before, const PixelRect& p_rect);
    // The index in p_quads just past the first p_count quads that may touch p_rect.
    static std::size_t indexAfter(const Quads& p_quads, const PixelRect& p_rect, std::size_t p_count);

    // Where the surface lies in the window: its height and its bottom-left corner.
    struct Place {
        int height = 0, originX = 0, originY = 0;
    };
    // Puts back in p_rect a picture that holds all of it after the frame's
    // first quads there, at least p_fewest of them, and gives how many it
    // holds; 0, and nothing drawn, when none such is kept.
    std::size_t put(const Quads& p_now, const PixelRect& p_rect, const Place& p_place,
                    const GlPrograms::Program& p_copy, std::size_t p_fewest = 1);
    // Keeps p_rect as the window holds it now, after its first p_count quads
    // of p_now; false when the GPU refused.
    bool keep(const Quads& p_now, const PixelRect& p_rect, std::size_t p_count, const Place& p_place);
    std::size_t size() const { return m_kept.size(); }

    void release();
    // The context is gone: the pictures went with it.
    void forgetGl();

private:
    struct Kept;
    // The number of the kept picture's quads that p_now's first quads in
    // p_rect match; none when they differ.
    static bool matches(const Kept& p_kept, const Quads& p_now, const PixelRect& p_rect, std::size_t* p_count);

    std::vector<std::unique_ptr<Kept>> m_kept;
    std::uint64_t m_uses = 0;
};

}  // namespace ostrel
