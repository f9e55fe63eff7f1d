/*
 * Keeps pictures of rectangles of the surface, each with the quads that made it, and puts one back
 * when a later frame starts with the same quads there. Quad lists are walked with nextIn, which
 * skips quads that miss the rectangle, so changes elsewhere do not count. put picks the picture
 * holding the most quads and returns their number; indexAfter turns such a number into an index in
 * the frame's list. A use counter shared by put and keep decides which picture goes when the store
 * is full.
 */
#include "ostrel/StillLayers.h"

#include <algorithm>

#include "ostrel/KeptFrame.h"

namespace ostrel {

namespace {

// Pictures kept at most: a frame has at most this many changed rectangles,
// and each may keep one while the last frame's still serve.
constexpr std::size_t MAX_KEPT = 2 * DrawRecord::MAX_RECTS;

bool touches(const DrawRecord::Quad& p_quad, const PixelRect& p_rect) {
    return !p_quad.pixels.intersect(p_rect).empty();
}

// The next quad at or after p_i that may touch p_rect.
std::size_t nextIn(const StillLayers::Quads& p_quads, std::size_t p_i, const PixelRect& p_rect) {
    while (p_i < p_quads.size() && !touches(p_quads[p_i], p_rect)) ++p_i;
    return p_i;
}

bool inside(const PixelRect& p_inner, const PixelRect& p_outer) { return p_inner.intersect(p_outer) == p_inner; }

}  // namespace

struct StillLayers::Kept {
    PixelRect rect;
    Quads quads;  // those that made it, in order: each may touch the rectangle
    KeptFrame picture;
    // The value of m_uses at the last put or keep; the smallest is dropped first.
    std::uint64_t lastUse = 0;
};

StillLayers::StillLayers() = default;

StillLayers::~StillLayers() = default;

std::size_t StillLayers::sameCount(const Quads& p_now, const Quads& p_before, const PixelRect& p_rect) {
    std::size_t count = 0;
    std::size_t i = nextIn(p_now, 0, p_rect), j = nextIn(p_before, 0, p_rect);
    // Stops at the first pair that differs: A B C against A X C gives 1, since C now lies over
    // something else.
    while (i < p_now.size() && j < p_before.size() && p_now[i].sameLook(p_before[j])) {
        ++count;
        i = nextIn(p_now, i + 1, p_rect);
        j = nextIn(p_before, j + 1, p_rect);
    }
    return count;
}

std::size_t StillLayers::indexAfter(const Quads& p_quads, const PixelRect& p_rect, std::size_t p_count) {
    std::size_t i = 0;
    // When nothing more touches, nextIn gives the list's size and the + 1 runs past it, hence the
    // min below. With touching quads at 1 and 4, a count of 2 gives 5.
    for (std::size_t n = 0; n < p_count; ++n) i = nextIn(p_quads, i, p_rect) + 1;
    return std::min(i, p_quads.size());
}

bool StillLayers::matches(const Kept& p_kept, const Quads& p_now, const PixelRect& p_rect, std::size_t* p_count) {
    if (!inside(p_rect, p_kept.rect)) return false;
    // Every quad that made the picture here must come first, unchanged, and
    // nothing else before them may touch the rectangle.
    std::size_t i = nextIn(p_now, 0, p_rect), count = 0;
    for (const DrawRecord::Quad& quad : p_kept.quads) {
        // The kept picture may be larger than p_rect, and a change in the rest of it does not
        // spoil it here.
        if (!touches(quad, p_rect)) continue;
        if (i >= p_now.size() || !p_now[i].sameLook(quad)) return false;
        ++count;
        i = nextIn(p_now, i + 1, p_rect);
    }
    *p_count = count;
    return count > 0;
}

std::size_t StillLayers::put(const Quads& p_now, const PixelRect& p_rect, const Place& p_place,
                             const GlPrograms::Program& p_copy, std::size_t p_fewest) {
    Kept* best = nullptr;
    // One below the fewest wanted, so that the strict comparison below accepts exactly p_fewest;
    // the max keeps a p_fewest of 0 from wrapping.
    std::size_t most = std::max<std::size_t>(p_fewest, 1) - 1;
    for (const auto& kept : m_kept) {
        std::size_t count = 0;
        if (matches(*kept, p_now, p_rect, &count) && count > most) {
            best = kept.get();
            most = count;
        }
    }
    if (best == nullptr) return 0;
    best->lastUse = ++m_uses;
    const PixelRect& at = best->rect;
    // The part to copy is relative to the picture, but its corner in the window counts from the
    // bottom, so y is turned over: surface height 600, origin 0, y 100 and height 50 give 450.
    best->picture.put({p_rect.x - at.x, p_rect.y - at.y, p_rect.width, p_rect.height}, p_place.originX + at.x,
                      p_place.originY + p_place.height - at.y - at.height, p_copy);
    return most;
}

bool StillLayers::keep(const Quads& p_now, const PixelRect& p_rect, std::size_t p_count, const Place& p_place) {
    // One that lies within this one is of no more use.
    std::erase_if(m_kept, [&](const auto& p_kept) {
        if (!inside(p_kept->rect, p_rect)) return false;
        p_kept->picture.release();
        return true;
    });
    if (m_kept.size() >= MAX_KEPT) {
        const auto oldest = std::min_element(
            m_kept.begin(), m_kept.end(), [](const auto& p_a, const auto& p_b) { return p_a->lastUse < p_b->lastUse; });
        (*oldest)->picture.release();
        m_kept.erase(oldest);
    }
    auto kept = std::make_unique<Kept>();
    kept->rect = p_rect;
    kept->lastUse = ++m_uses;
    for (std::size_t i = 0; i < p_now.size() && kept->quads.size() < p_count; ++i) {
        if (touches(p_now[i], p_rect)) kept->quads.push_back(p_now[i]);
    }
    // On failure the new entry never joins m_kept, so put cannot choose it; the entries dropped
    // above stay dropped.
    if (!kept->picture.prepare(p_rect.width, p_rect.height) ||
        !kept->picture.keep({{0, 0, p_rect.width, p_rect.height}}, p_place.originX + p_rect.x,
                            p_place.originY + p_place.height - p_rect.y - p_rect.height)) {
        return false;
    }
    m_kept.push_back(std::move(kept));
    return true;
}

void StillLayers::release() {
    for (const auto& kept : m_kept) kept->picture.release();
    m_kept.clear();
}

void StillLayers::forgetGl() {
    for (const auto& kept : m_kept) kept->picture.forgetGl();
    m_kept.clear();
}

}  // namespace ostrel
