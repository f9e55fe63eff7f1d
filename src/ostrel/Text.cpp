/*
 * Lays a string out as lines of placed glyphs and draws each glyph as a textured quad. Setters
 * only mark the layout stale; render() and the getters that need measured text call layout(),
 * which rebuilds lines, sizes and places once and then returns at once until the next change.
 * Places count from the top-left corner of the box, already multiplied by scale(). Placed glyphs
 * point into the font, so a new font has to come through setFont, which makes them stale.
 */
#include "ostrel/Text.h"

#include "base/Utf8.h"
#include "ostrel/RenderContext.h"

namespace ostrel {

namespace {
constexpr char32_t SPACE = U' ';

// The share of the free space that goes before the text. It serves both HAlign and VAlign, so in
// both enums 1 has to be the middle and 2 the far end.
double alignFactor(int p_align) { return p_align == 1 ? 0.5 : p_align == 2 ? 1.0 : 0.0; }
}  // namespace

Text::Text(std::shared_ptr<BitmapFont> p_font) : m_font(std::move(p_font)) {}

void Text::setText(std::string p_text) {
    // Setting the same text again, as a counter refreshed each frame may do, costs no new layout.
    if (p_text == m_text) return;
    m_text = std::move(p_text);
    m_dirty = true;
}
void Text::setFont(std::shared_ptr<BitmapFont> p_font) {
    m_font = std::move(p_font);
    m_dirty = true;
}
void Text::setBox(double p_width, double p_height) {
    m_boxWidth = p_width;
    m_boxHeight = p_height;
    m_dirty = true;
}
void Text::setAutoSize(bool p_autoSize) {
    m_autoSize = p_autoSize;
    m_dirty = true;
}
void Text::setLineSpace(double p_space) {
    m_lineSpace = p_space;
    m_dirty = true;
}
void Text::setFontSize(double p_size) {
    m_fontSize = p_size;
    m_dirty = true;
}
void Text::setHAlign(HAlign p_align) {
    m_hAlign = p_align;
    m_dirty = true;
}
void Text::setVAlign(VAlign p_align) {
    m_vAlign = p_align;
    m_dirty = true;
}

double Text::scale() const {
    // Without a font or a positive size on both sides glyphs keep their own size; otherwise a font
    // of size 32 set to 24 gives 0.75.
    if (!m_font || m_fontSize <= 0 || m_font->size() <= 0) return 1;
    return m_fontSize / m_font->size();
}

double Text::width() const { return m_autoSize ? textWidth() : m_boxWidth; }
double Text::height() const { return m_autoSize ? textHeight() : m_boxHeight; }
double Text::textWidth() const {
    layout();
    return m_textWidth;
}
double Text::textHeight() const {
    layout();
    return m_textHeight;
}
std::size_t Text::numLines() const {
    layout();
    return m_lines;
}
const std::vector<Text::PlacedGlyph>& Text::glyphs() const {
    layout();
    return m_placed;
}

void Text::layout() const {
    if (!m_dirty) return;
    m_dirty = false;
    m_placed.clear();
    m_textWidth = m_textHeight = 0;
    m_lines = 0;
    if (!m_font) return;
    const double s = scale();
    const double lineHeight = m_font->lineHeight() * s;
    const BitmapFont::Glyph* space = m_font->glyph(SPACE);
    const double spaceAdvance = (space != nullptr ? space->xAdvance : m_font->size() / 4.0) * s;
    const bool wrap = !m_autoSize && m_boxWidth > 0;
    const bool cut = !m_autoSize && m_boxHeight > 0;

    // Has to add up as the pen does when glyphs are placed below, or aligned lines would be off by
    // the difference.
    auto advanceOf = [&](char32_t p_code, char32_t p_previous) {
        if (p_code == SPACE) return spaceAdvance;
        const BitmapFont::Glyph* g = m_font->shownGlyph(p_code);
        if (g == nullptr) return 0.0;  // an invisible mark takes no room
        return (g->xAdvance + m_font->kerning(p_previous, p_code)) * s;
    };

    // Lines of code points: paragraphs split at breaks, then wrapped by words.
    struct Line {
        std::vector<char32_t> codes;
        double width = 0;
    };
    std::vector<Line> lines;
    bool stopped = false;
    const std::vector<char32_t> all = base::utf8::decode(m_text);
    // Starting with one paragraph gives an empty text one empty line, and so a line's height
    // unless the box cuts it; a break at the very end adds an empty line too.
    std::vector<std::vector<char32_t>> paragraphs(1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == U'\r' || all[i] == U'\n') {
            if (all[i] == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n') ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(all[i]);
        }
    }
    auto measure = [&](const std::vector<char32_t>& p_codes) {
        double w = 0;
        char32_t previous = 0;
        for (char32_t c : p_codes) {
            w += advanceOf(c, previous);
            previous = c;
        }
        return w;
    };
    for (const auto& paragraph : paragraphs) {
        if (stopped) break;
        if (!wrap) {
            lines.push_back({paragraph, measure(paragraph)});
            continue;
        }
        Line current;
        std::size_t i = 0;
        while (i <= paragraph.size() && !stopped) {
            // The next word and the blanks before it.
            std::size_t start = i;
            while (i < paragraph.size() && paragraph[i] == SPACE) ++i;
            std::size_t wordStart = i;
            while (i < paragraph.size() && paragraph[i] != SPACE) ++i;
            if (wordStart == i && i == paragraph.size()) {
                // trailing blanks: kept on the line, not measured as width
                break;
            }
            std::vector<char32_t> candidate = current.codes;
            candidate.insert(candidate.end(), paragraph.begin() + std::ptrdiff_t(start),
                             paragraph.begin() + std::ptrdiff_t(i));
            // Measured whole rather than added up, so that kerning between a blank and the next
            // letter counts.
            const double candidateWidth = measure(candidate);
            if (candidateWidth <= m_boxWidth || current.codes.empty()) {
                if (current.codes.empty() && candidateWidth > m_boxWidth) {
                    // A single word wider than the box ends the layout there.
                    stopped = true;
                    break;
                }
                current.codes = std::move(candidate);
                current.width = candidateWidth;
            } else {
                // In a box 100 wide, a line of 60, a blank of 10 and a word of 40 make 110: the
                // line is closed, and the word starts the next one without its blank.
                lines.push_back(std::move(current));
                current = Line{};
                std::vector<char32_t> word(paragraph.begin() + std::ptrdiff_t(wordStart),
                                           paragraph.begin() + std::ptrdiff_t(i));
                const double wordWidth = measure(word);
                if (wordWidth > m_boxWidth) {
                    stopped = true;
                    break;
                }
                current.codes = std::move(word);
                current.width = wordWidth;
            }
            if (i >= paragraph.size()) break;
        }
        // stopped is set only while current holds nothing, so no fitted words are lost here; lines
        // closed earlier stay, and later paragraphs are not laid out.
        if (!stopped) lines.push_back(std::move(current));
    }
    // Cut to the box's height: a line that does not fit, and all after it, go.
    std::size_t shown = lines.size();
    if (cut) {
        shown = 0;
        double bottom = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // n lines have n - 1 gaps: with lines of 20 and a space of 5 the third ends at 70, so
            // a box of 65 shows two. The small allowance keeps rounding from dropping a line that
            // just fits.
            bottom = (i + 1) * lineHeight + i * m_lineSpace;
            if (bottom > m_boxHeight + 1e-9) break;
            shown = i + 1;
        }
    }
    lines.resize(shown);
    m_lines = shown;
    for (const Line& line : lines) m_textWidth = std::max(m_textWidth, line.width);
    // No lines is a case apart because shown is unsigned and shown - 1 would wrap.
    m_textHeight = shown == 0 ? 0 : shown * lineHeight + (shown - 1) * m_lineSpace;

    // With auto size the box is the text itself: vertical alignment moves nothing, and horizontal
    // alignment sets shorter lines against the widest. A box side of 0 neither wraps nor cuts; its
    // free space is negative, so centred text spreads evenly to both sides of 0.
    const double boxW = m_autoSize ? m_textWidth : m_boxWidth;
    const double boxH = m_autoSize ? m_textHeight : m_boxHeight;
    const double top = (boxH - m_textHeight) * alignFactor(int(m_vAlign));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        double pen = (boxW - lines[l].width) * alignFactor(int(m_hAlign));
        const double lineTop = top + l * (lineHeight + m_lineSpace);
        char32_t previous = 0;
        for (char32_t c : lines[l].codes) {
            const BitmapFont::Glyph* g = c == SPACE ? nullptr : m_font->shownGlyph(c);
            if (g != nullptr) {
                pen += m_font->kerning(previous, c) * s;
                // A glyph without a texture still moves the pen but is not placed, which lets
                // render() use the texture unchecked.
                if (g->texture) m_placed.push_back({g, pen + g->xOffset * s, lineTop + g->yOffset * s});
                pen += g->xAdvance * s;
            } else if (c == SPACE) {
                pen += spaceAdvance;
            }
            previous = c;
        }
    }
}

void Text::render(RenderContext& p_context) {
    layout();
    if (m_placed.empty()) return;
    const double s = scale();
    const Colour colour = p_context.colour * m_colour;
    for (const PlacedGlyph& placed : m_placed) {
        Texture& texture = *placed.glyph->texture;
        // The batch centres a quad on its origin while placed holds the top-left corner, so half
        // the scaled size is added: a texture 10 wide at x 4 and scale 2 is centred on 14.
        const Affine local{s, 0, 0, s, placed.x + texture.width() * s / 2, placed.y + texture.height() * s / 2};
        p_context.batch.add(texture, p_context.world * local, colour, BlendMode::Normal, nullptr);
    }
}

// The whole box takes hits, gaps between letters included, and it starts at the node's origin
// rather than being centred on it as a Sprite is.
bool Text::hitTest(double p_x, double p_y) const { return p_x >= 0 && p_y >= 0 && p_x < width() && p_y < height(); }

std::optional<Rect> Text::bounds() const { return Rect{0, 0, width(), height()}; }

}  // namespace ostrel
