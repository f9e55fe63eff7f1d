/*
 * Paints the built-in font into one page of white glyphs, once, and then draws a display list from
 * cuts of that page. Boxes stretch a white cell of the same page, so boxes and texts share one
 * texture and can share a batch run. The colour comes from the quad alone. Items are added in list
 * order, later ones on top.
 */
#include "ostrel/OverlayPass.h"

#include <cmath>

#include "base/Utf8.h"
#include "ostrel/TextureStore.h"
#include "runtime/BuiltinFont.h"
#include "runtime/DisplayList.h"

namespace ostrel {

namespace {
using runtime::BuiltinFont;
constexpr int CELL_W = BuiltinFont::CELL_WIDTH + 2;  // a blank pixel round every glyph
constexpr int CELL_H = BuiltinFont::CELL_HEIGHT + 2;
constexpr int COLUMNS = 32;
constexpr char32_t REPLACEMENT = U'?';

// Alpha sits in the top byte: 0x80FF0000 gives red 1, green 0, blue 0 and alpha 128/255, about
// 0.5.
Colour fromArgb(std::uint32_t p_argb) {
    return {((p_argb >> 16) & 0xFF) / 255.0, ((p_argb >> 8) & 0xFF) / 255.0, (p_argb & 0xFF) / 255.0,
            ((p_argb >> 24) & 0xFF) / 255.0};
}
}  // namespace

void OverlayPass::init() {
    if (m_page) return;
    const std::vector<char32_t>& codes = BuiltinFont::codes();
    const int cells = static_cast<int>(codes.size()) + 1;  // the last cell: a white block for boxes
    // Rounded up to whole rows: 96 cells fill 3 rows, 97 need a fourth.
    const int rows = (cells + COLUMNS - 1) / COLUMNS;
    runtime::Bitmap bitmap;
    bitmap.width = COLUMNS * CELL_W;
    bitmap.height = rows * CELL_H;
    bitmap.rgba.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4, 0);
    auto cellOrigin = [](int p_index) { return std::pair{(p_index % COLUMNS) * CELL_W, (p_index / COLUMNS) * CELL_H}; };
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto [cx, cy] = cellOrigin(static_cast<int>(i));
        for (int y = 0; y < BuiltinFont::CELL_HEIGHT; ++y) {
            for (int x = 0; x < BuiltinFont::CELL_WIDTH; ++x) {
                if (!BuiltinFont::pixel(codes[i], x, y)) continue;
                const std::size_t at = (static_cast<std::size_t>(cy + 1 + y) * bitmap.width + cx + 1 + x) * 4;
                // White at full alpha reads the same premultiplied or straight, and lets the
                // quad's colour tint it.
                bitmap.rgba[at] = bitmap.rgba[at + 1] = bitmap.rgba[at + 2] = bitmap.rgba[at + 3] = 255;
            }
        }
    }
    const auto [wx, wy] = cellOrigin(cells - 1);
    for (int y = 0; y < CELL_H; ++y) {
        for (int x = 0; x < CELL_W; ++x) {
            const std::size_t at = (static_cast<std::size_t>(wy + y) * bitmap.width + wx + x) * 4;
            bitmap.rgba[at] = bitmap.rgba[at + 1] = bitmap.rgba[at + 2] = bitmap.rgba[at + 3] = 255;
        }
    }
    // A page of its own, outside the store.
    m_page = TextureStore::makeUnregistered("overlay", std::move(bitmap), true);
    // The cuts leave out the blank border, so a glyph's edge has clear pixels beside it and not
    // its neighbour.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto [cx, cy] = cellOrigin(static_cast<int>(i));
        m_glyphs[codes[i]] = TextureStore::cutUnregistered(
            m_page,
            {std::to_string(codes[i]), {cx + 1, cy + 1, BuiltinFont::CELL_WIDTH, BuiltinFont::CELL_HEIGHT}, {}, false});
    }
    // The middle of the white cell, so that stretching it never samples a blank.
    m_white = TextureStore::cutUnregistered(m_page, {"white", {wx + 2, wy + 2, 2, 2}, {}, false});
    const auto it = m_glyphs.find(REPLACEMENT);
    // A font without the replacement sign shows a white block for unknown characters, so
    // m_replacement is set either way.
    m_replacement = it != m_glyphs.end() ? it->second : m_white;
}

void OverlayPass::draw(const runtime::iDisplayList& p_list, QuadBatch& p_batch) {
    if (!m_page) init();
    // A clip left by whatever was drawn before would otherwise cut the overlay.
    p_batch.setClip(std::nullopt);
    // The list in memory is read in place; any other gives a copy.
    const auto* inMemory = dynamic_cast<const runtime::DisplayList*>(&p_list);
    std::vector<runtime::iDisplayList::Item> copy;
    if (inMemory == nullptr) copy = p_list.items();
    for (const runtime::iDisplayList::Item& item : inMemory != nullptr ? inMemory->view() : copy) {
        const Colour colour = fromArgb(item.colour);
        if (item.kind == runtime::iDisplayList::Item::Kind::Box) {
            const float x0 = float(item.x), y0 = float(item.y), x1 = float(item.x + item.width),
                        y1 = float(item.y + item.height);
            const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
            p_batch.addCorners(*m_white, xs, ys, colour, BlendMode::Normal, nullptr);
            continue;
        }
        const int scale = BuiltinFont::scaleFor(item.textSize);
        // Whole pixels with a whole scale keep the font's pixels even in size and sharp.
        double penX = std::round(item.x), penY = std::round(item.y);
        const double startX = penX;
        for (char32_t code : base::utf8::decode(item.text)) {
            if (code == U'\n') {
                penX = startX;
                penY += BuiltinFont::CELL_HEIGHT * scale;
                continue;
            }
            if (code != U' ') {
                const auto it = m_glyphs.find(code);
                Texture& glyph = it != m_glyphs.end() ? *it->second : *m_replacement;
                // The pen is the glyph's top-left corner while the placement sets its middle,
                // hence the half cell added on both axes.
                const Affine place{double(scale),
                                   0,
                                   0,
                                   double(scale),
                                   penX + BuiltinFont::CELL_WIDTH * scale / 2.0,
                                   penY + BuiltinFont::CELL_HEIGHT * scale / 2.0};
                p_batch.add(glyph, place, colour, BlendMode::Normal, nullptr);
            }
            // Spaces and replaced characters move the pen as well, so columns stay aligned.
            penX += BuiltinFont::ADVANCE * scale;
        }
    }
}

void OverlayPass::forgetGl() {
    // The glyphs and the white block are cuts of this page, so it alone is told. The pointer stays
    // set, and init() does not paint the font again.
    if (m_page) m_page->forgetGl();
}

void OverlayPass::release() {
    if (m_page) m_page->releaseGl();
}

}  // namespace ostrel
