/*
 * Builds a font from an XML descriptor and a page texture, then answers glyph and kerning lookups
 * on it. parse() checks the page and the required metrics before it makes the font, so those
 * failures leave no half-filled one behind. It then fills two maps: glyphs by code point, and
 * kerning by a packed pair of code points. shownGlyph() combines glyph() with the invisible ranges
 * to choose what a text draws.
 */
#include "ostrel/BitmapFont.h"

#include <pugixml.hpp>

#include "base/Xml.h"
#include "ostrel/TextureStore.h"

namespace ostrel {

namespace {

// Characters that take no room of their own: controls, and the marks that only
// steer how others are drawn (soft hyphen, joiners, direction marks, variation
// selectors, the byte-order mark).
struct Range {
    char32_t first, last;
};
// Both ends of a range belong to it. The space, 0x0020, lies in none, so a font lacking it shows
// the missing mark there.
constexpr Range INVISIBLE[] = {{0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x200B, 0x200F},
                               {0x2028, 0x202E}, {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}};

bool invisible(char32_t p_code) {
    for (const Range& range : INVISIBLE) {
        if (p_code >= range.first && p_code <= range.last) return true;
    }
    return false;
}

// Puts the first code in the high 32 bits, so order counts: 'A', 'V' gives 0x0000004100000056, and
// 'V', 'A' another key.
std::uint64_t pairKey(char32_t p_first, char32_t p_second) {
    return (static_cast<std::uint64_t>(p_first) << 32) | static_cast<std::uint64_t>(p_second);
}
}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view p_descriptor, TexturePtr p_page, std::string* p_error,
                                              TextureStore* p_store) {
    auto fail = [&](std::string p_reason) -> std::shared_ptr<BitmapFont> {
        if (p_error != nullptr) *p_error = std::move(p_reason);
        return nullptr;
    };
    if (!p_page) return fail("font without a page texture");
    pugi::xml_document document;
    const base::xml::ParseResult parsed = base::xml::parse(document, p_descriptor);
    if (!parsed.ok) return fail("font descriptor: " + parsed.error);
    const pugi::xml_node root = document.child("font");
    if (!root) return fail("font descriptor without <font>");
    const pugi::xml_node common = root.child("common");
    if (!common || base::xml::integer(common, "lineHeight") <= 0) return fail("font descriptor without a line height");

    auto font = std::make_shared<BitmapFont>();
    const int lineHeight = base::xml::integer(common, "lineHeight");
    font->setMetrics(base::xml::text(root.child("info"), "face"),
                     base::xml::integer(root.child("info"), "size", lineHeight), lineHeight,
                     base::xml::integer(common, "base", lineHeight));
    font->m_page = p_page;
    const int pageW = p_page->width(), pageH = p_page->height();
    for (const pugi::xml_node& c : root.child("chars").children("char")) {
        const int id = base::xml::integer(c, "id", -1);
        if (id < 0) continue;
        Glyph glyph;
        glyph.x = base::xml::integer(c, "x");
        glyph.y = base::xml::integer(c, "y");
        glyph.width = std::max(0, base::xml::integer(c, "width"));
        glyph.height = std::max(0, base::xml::integer(c, "height"));
        glyph.xOffset = base::xml::integer(c, "xoffset");
        glyph.yOffset = base::xml::integer(c, "yoffset");
        glyph.xAdvance = base::xml::integer(c, "xadvance");
        const bool inside =
            glyph.x >= 0 && glyph.y >= 0 && glyph.x + glyph.width <= pageW && glyph.y + glyph.height <= pageH;
        // A picture reaching past the page gets no texture: x 250 and width 10 end at 260 on a
        // page 256 wide. A page of width 0 skips this check.
        if (glyph.width > 0 && glyph.height > 0 && (inside || pageW == 0)) {
            TextureStore::Cut cut{std::to_string(id), {glyph.x, glyph.y, glyph.width, glyph.height}, {}, false};
            if (p_store != nullptr) {
                glyph.texture = p_store->cut(p_page->id(), cut);
            }
            // Also covers a store that returned no texture.
            if (!glyph.texture) glyph.texture = TextureStore::cutUnregistered(p_page, cut);
        }
        // Added even without a picture, so blanks keep their advance; a repeated id replaces the
        // earlier glyph.
        font->addGlyph(static_cast<char32_t>(id), std::move(glyph));
    }
    for (const pugi::xml_node& k : root.child("kernings").children("kerning")) {
        font->m_kerning[pairKey(static_cast<char32_t>(base::xml::integer(k, "first")),
                                static_cast<char32_t>(base::xml::integer(k, "second")))] =
            base::xml::integer(k, "amount");
    }
    return font;
}

void BitmapFont::setMetrics(std::string p_name, int p_size, int p_lineHeight, int p_base) {
    m_name = std::move(p_name);
    // A size of zero or below falls back to the line height: -32 with line height 40 stores 40.
    m_size = p_size > 0 ? p_size : p_lineHeight;
    m_lineHeight = p_lineHeight;
    m_base = p_base;
}

// The pointer aims into the map; adding other glyphs leaves it valid, as unordered_map keeps its
// elements in place.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t p_code) const {
    const auto it = m_glyphs.find(p_code);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

const BitmapFont::Glyph* BitmapFont::shownGlyph(char32_t p_code) const {
    // A blank glyph is found here too, so the mark does not replace it.
    if (const Glyph* own = glyph(p_code)) return own;
    return invisible(p_code) ? nullptr : glyph(MISSING);
}

int BitmapFont::kerning(char32_t p_first, char32_t p_second) const {
    if (m_kerning.empty()) return 0;
    const auto it = m_kerning.find(pairKey(p_first, p_second));
    return it == m_kerning.end() ? 0 : it->second;
}

}  // namespace ostrel
