#include "ostrel/DrawRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "base/BitCast.h"

namespace ostrel {

namespace {

// Rasterising rounds a quad's edges to pixel centres: a pixel of margin keeps
// every touched pixel inside.
constexpr double EDGE_MARGIN = 1;
// What one more pass over the frame's quads costs, in redrawn pixels: two
// changed places are redrawn as one rectangle when the pixels it adds between
// them cost less than the second pass would.
constexpr long long PASS_PIXELS = 64 * 64;
// How far ahead a quad that came or went is looked for in the other frame.
constexpr std::size_t RESYNC_WINDOW = 32;

PixelRect unite(const PixelRect& p_a, const PixelRect& p_b) {
    const int left = std::min(p_a.x, p_b.x), top = std::min(p_a.y, p_b.y);
    const int right = std::max(p_a.x + p_a.width, p_b.x + p_b.width);
    const int bottom = std::max(p_a.y + p_a.height, p_b.y + p_b.height);
    return {left, top, right - left, bottom - top};
}

long long area(const PixelRect& p_r) { return static_cast<long long>(p_r.width) * p_r.height; }

// The pixels that drawing two rectangles as one adds to drawing both (less
// than 0 where they overlap by more than the union adds).
long long joinCost(const PixelRect& p_a, const PixelRect& p_b) { return area(unite(p_a, p_b)) - area(p_a) - area(p_b); }

// Joins the pair that costs least to join, while a join pays for itself or
// there are more rectangles than passes allowed.
void joinCheapest(std::vector<PixelRect>& p_rects) {
    while (p_rects.size() > 1) {
        std::size_t bestI = 0, bestJ = 1;
        long long best = joinCost(p_rects[0], p_rects[1]);
        for (std::size_t i = 0; i < p_rects.size(); ++i) {
            for (std::size_t j = i + 1; j < p_rects.size(); ++j) {
                const long long cost = joinCost(p_rects[i], p_rects[j]);
                if (cost < best) {
                    best = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        if (best > PASS_PIXELS && p_rects.size() <= DrawRecord::MAX_RECTS) return;
        p_rects[bestI] = unite(p_rects[bestI], p_rects[bestJ]);
        p_rects.erase(p_rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

// Pieces a changed box is cut into at most: each is one more pass.
constexpr std::size_t MAX_PIECES = 8;

// What of a changed box still shows under a solid picture drawn over it, as
// up to four pieces around the part it covers (the bands above and below it
// and the strips beside it); nothing when it covers the box.
void uncovered(const PixelRect& p_box, const PixelRect& p_solid, std::vector<PixelRect>& p_out) {
    const PixelRect covered = p_box.intersect(p_solid);
    if (p_solid.empty() || covered.empty()) {
        p_out.push_back(p_box);
        return;
    }
    const int right = p_box.x + p_box.width, bottom = p_box.y + p_box.height;
    const int coveredRight = covered.x + covered.width, coveredBottom = covered.y + covered.height;
    const PixelRect pieces[4] = {{p_box.x, p_box.y, p_box.width, covered.y - p_box.y},
                                 {p_box.x, coveredBottom, p_box.width, bottom - coveredBottom},
                                 {p_box.x, covered.y, covered.x - p_box.x, covered.height},
                                 {coveredRight, covered.y, right - coveredRight, covered.height}};
    for (const PixelRect& piece : pieces) {
        if (!piece.empty()) p_out.push_back(piece);
    }
}

void addChange(std::vector<PixelRect>& p_rects, const PixelRect& p_box) {
    if (p_box.empty()) return;
    // Already inside: nothing more to draw (the same quad before and after).
    for (const PixelRect& rect : p_rects) {
        if (rect.intersect(p_box) == p_box) return;
    }
    p_rects.push_back(p_box);
    joinCheapest(p_rects);
}

}  // namespace

bool DrawRecord::sameBits(const Affine& p_a, const Affine& p_b) {
    const auto bits = [](double p_value) { return base::bitCast<std::uint64_t>(p_value); };
    return bits(p_a.a) == bits(p_b.a) && bits(p_a.b) == bits(p_b.b) && bits(p_a.c) == bits(p_b.c) &&
           bits(p_a.d) == bits(p_b.d) && bits(p_a.tx) == bits(p_b.tx) && bits(p_a.ty) == bits(p_b.ty);
}

bool DrawRecord::Quad::sameLook(const Quad& p_other) const {
    const auto bits = [](float p_value) { return base::bitCast<std::uint32_t>(p_value); };
    const auto sameCorner = [&bits](const Vertex& p_a, const Vertex& p_b) {
        return bits(p_a.x) == bits(p_b.x) && bits(p_a.y) == bits(p_b.y) && bits(p_a.u) == bits(p_b.u) &&
               bits(p_a.v) == bits(p_b.v) && bits(p_a.r) == bits(p_b.r) && bits(p_a.g) == bits(p_b.g) &&
               bits(p_a.b) == bits(p_b.b) && bits(p_a.a) == bits(p_b.a);
    };
    return page == p_other.page && pageVersion == p_other.pageVersion && premultiplied == p_other.premultiplied &&
           blend == p_other.blend && filter == p_other.filter && filterSerial == p_other.filterSerial &&
           clip == p_other.clip && sameBits(projection, p_other.projection) &&
           std::equal(std::begin(vertices), std::end(vertices), std::begin(p_other.vertices), sameCorner) &&
           (filter == nullptr || constants == p_other.constants);
}

PixelRect DrawRecord::pixelsOf(const Vertex p_vertices[4], const Affine& p_projection,
                               const std::optional<PixelRect>& p_clip, int p_width, int p_height) {
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < 4; ++i) {
        const double x = p_projection.applyX(p_vertices[i].x, p_vertices[i].y);
        const double y = p_projection.applyY(p_vertices[i].x, p_vertices[i].y);
        if (!std::isfinite(x) || !std::isfinite(y)) return {0, 0, p_width, p_height};
        left = i == 0 ? x : std::min(left, x);
        right = i == 0 ? x : std::max(right, x);
        top = i == 0 ? y : std::min(top, y);
        bottom = i == 0 ? y : std::max(bottom, y);
    }
    const PixelRect surface{0, 0, p_width, p_height};
    // Far outside the surface: only the surface matters (and no int overflows).
    left = std::clamp(std::floor(left - EDGE_MARGIN), -1.0, p_width + 1.0);
    right = std::clamp(std::ceil(right + EDGE_MARGIN), -1.0, p_width + 1.0);
    top = std::clamp(std::floor(top - EDGE_MARGIN), -1.0, p_height + 1.0);
    bottom = std::clamp(std::ceil(bottom + EDGE_MARGIN), -1.0, p_height + 1.0);
    PixelRect box{int(left), int(top), int(right - left), int(bottom - top)};
    box = box.intersect(surface);
    if (p_clip) box = box.intersect(*p_clip);
    return box;
}

std::vector<PixelRect> DrawRecord::changesSince(const DrawRecord& p_before, int p_width, int p_height) const {
    const std::vector<Quad>& was = p_before.m_quads;
    const std::vector<Quad>& now = m_quads;
    // The same quads at the start and at the end of both frames.
    std::size_t head = 0;
    while (head < was.size() && head < now.size() && was[head].sameLook(now[head])) ++head;
    std::size_t tail = 0;
    while (tail < was.size() - head && tail < now.size() - head &&
           was[was.size() - 1 - tail].sameLook(now[now.size() - 1 - tail])) {
        ++tail;
    }
    // The changed boxes, each with the place in this frame's quads from which
    // on a quad drawn the same in both frames comes after the change.
    struct Change {
        PixelRect box;
        std::size_t after;
    };
    std::vector<Change> changes;
    std::vector<bool> same(now.size(), false);
    std::fill(same.begin(), same.begin() + static_cast<std::ptrdiff_t>(head), true);
    std::vector<PixelRect> rects;
    const std::size_t wasEnd = was.size() - tail, nowEnd = now.size() - tail;
    std::fill(same.begin() + static_cast<std::ptrdiff_t>(nowEnd), same.end(), true);
    // Pairs the quads in order, passing over quads that came or went: a pixel
    // that no unpaired quad touches is drawn by the same quads in the same order.
    std::size_t i = head, j = head;
    while (i < wasEnd && j < nowEnd) {
        if (was[i].sameLook(now[j])) {
            same[j] = true;
            ++i;
            ++j;
            continue;
        }
        std::size_t gone = 0, come = 0;
        for (std::size_t k = 1; k <= RESYNC_WINDOW; ++k) {
            if (i + k < wasEnd && was[i + k].sameLook(now[j])) {
                gone = k;
                break;
            }
            if (j + k < nowEnd && was[i].sameLook(now[j + k])) {
                come = k;
                break;
            }
        }
        if (gone == 0 && come == 0) gone = come = 1;  // one quad changed its look
        for (; gone > 0; --gone) changes.push_back({was[i++].pixels, j});
        for (; come > 0; --come, ++j) changes.push_back({now[j].pixels, j + 1});
    }
    for (; i < wasEnd; ++i) changes.push_back({was[i].pixels, j});
    for (; j < nowEnd; ++j) changes.push_back({now[j].pixels, j + 1});
    // A pixel that a solid picture fills, drawn the same in both frames after
    // a change, shows that picture and what comes after it in both (the
    // speech bubble over the swaying room): of the change, only what it
    // leaves uncovered is drawn.
    std::vector<PixelRect> pieces, cut;
    for (const Change& change : changes) {
        pieces.assign(1, change.box);
        for (std::size_t k = change.after; k < now.size() && !pieces.empty(); ++k) {
            if (!same[k] || now[k].solid.empty()) continue;
            cut.clear();
            for (const PixelRect& piece : pieces) uncovered(piece, now[k].solid, cut);
            // Past this many the pieces cost more passes than they save pixels.
            if (cut.size() <= MAX_PIECES) pieces.swap(cut);
        }
        for (const PixelRect& piece : pieces) addChange(rects, piece);
    }
    if (rects.empty()) return rects;
    // A whole redraw clears the surface and shades every quad once; the
    // rectangles clear themselves and shade each quad's part in them, a pass
    // each. Over layered pictures (a room behind a board behind a guide) many
    // changed places together still shade far fewer pixels than the whole.
    const PixelRect surface{0, 0, p_width, p_height};
    long long whole = area(surface), inRects = PASS_PIXELS * static_cast<long long>(rects.size() - 1);
    for (const PixelRect& rect : rects) inRects += area(rect);
    for (const Quad& quad : now) {
        whole += area(quad.covered);
        for (const PixelRect& rect : rects) inRects += area(quad.covered.intersect(rect));
    }
    if (inRects >= whole) return {surface};
    return rects;
}

}  // namespace ostrel
