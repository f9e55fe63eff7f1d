/*
 * Turns a JSON font description into one page image and an XML descriptor for it. bake checks the
 * settings, asks findTypeface for the font file, and renders each character twice through
 * FreeType, as a plain shape and as a grown one, which Style blends into a coloured picture. The
 * pictures go to PagePacker, and a list of indices ties the regions it returns back to the glyphs,
 * since blank glyphs are not packed. Line height and baseline come from the finished glyphs, so
 * the XML is written last. A character the typeface lacks stops the bake.
 */
#include "FontBaker.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "BakeError.h"
#include "Files.h"
#include "PagePacker.h"
#include "base/Json.h"
#include "base/Utf8.h"

namespace baker {

namespace {

struct Colour {
    double r = 0, g = 0, b = 0;
};

Colour parseColour(const std::filesystem::path& p_file, const base::json::Json& p_json, const char* p_key,
                   const char* p_fallback) {
    const std::string text = base::json::text(p_json, p_key, p_fallback);
    // Only the long form passes; "#2a1b3d" splits into 42, 27 and 61, each then divided by 255.
    if (text.size() != 7 || text[0] != '#') throw BakeError(p_file, std::string(p_key) + " must be #rrggbb");
    const unsigned value = unsigned(std::stoul(text.substr(1), nullptr, 16));
    return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

// The glyph's colours: a dark outline around a fill that runs from its top
// colour at the cap line to its bottom colour at the baseline.
struct Style {
    Colour outline, fillTop, fillBottom;
    // Must be above zero before paint runs, which divides by it; bake makes sure of that.
    double capHeight = 0;

    // One pixel of fill coverage p_fill over outline coverage p_outline,
    // p_above rows above the baseline.
    void paint(std::uint8_t* p_out, double p_fill, double p_outline, double p_above) const {
        // 0 at the cap line and 1 at the baseline; the clamp holds the end colours for accents
        // above and descenders below. With a cap height of 28, a pixel 7 rows up gets 0.75, so
        // three quarters of the bottom colour.
        const double t = std::clamp(1.0 - p_above / capHeight, 0.0, 1.0);
        const Colour f{fillTop.r + (fillBottom.r - fillTop.r) * t, fillTop.g + (fillBottom.g - fillTop.g) * t,
                       fillTop.b + (fillBottom.b - fillTop.b) * t};
        const double af = p_fill, ao = p_outline;
        // The fill lies over the outline, which shows only through what the fill leaves open:
        // coverage 0.5 over 1 gives alpha 1 and an even mix of both colours. Dividing by a below
        // turns the weighted sums into straight alpha.
        const double a = af + ao * (1 - af);
        p_out[3] = std::uint8_t(std::lround(a * 255));
        if (a <= 0) return;
        const double channels[3] = {(f.r * af + outline.r * ao * (1 - af)) / a,
                                    (f.g * af + outline.g * ao * (1 - af)) / a,
                                    (f.b * af + outline.b * ao * (1 - af)) / a};
        for (int k = 0; k < 3; ++k) p_out[k] = std::uint8_t(std::lround(std::clamp(channels[k], 0.0, 1.0) * 255));
    }
};

// Owns the FreeType objects, so a throw in bake still frees them. The null checks cover a set-up
// that stopped half way, and the library goes last because the others live in it.
struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    ~FreeType() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

struct Glyph {
    char32_t id = 0;
    Image image;
    int xoffset = 0, top = 0, xadvance = 0;  // top: rows above the baseline
};

// The code point of what a text shows for a character the font lacks.
constexpr char32_t MISSING_MARK = U'\uFFFD';

// That mark, so that a character the font lacks is seen to be there: an empty
// box as tall as a capital, drawn in the glyphs' own style.
Glyph missingMark(int p_size, int p_outline, const Style& p_style) {
    const int height = std::max(3, int(std::lround(p_style.capHeight)));
    const int width = std::max(3, int(std::lround(height * 0.7)));
    const int stroke = std::max(1, int(std::lround(p_size * 0.08)));
    const int bearing = std::max(1, int(std::lround(p_size * 0.08)));
    Glyph glyph;
    glyph.id = MISSING_MARK;
    glyph.image = Image(width + 2 * p_outline, height + 2 * p_outline);
    glyph.xoffset = bearing - p_outline;
    glyph.top = height + p_outline;
    // For size 40, outline 3 and a cap height of 28, the box is 20 by 28 with a 3 pixel ring, the
    // image 26 by 34, top 31 and the advance 29.
    glyph.xadvance = width + 2 * bearing + p_outline;
    // On the box's ring, or within p_grow pixels of it on either side.
    const auto inRing = [&](int p_x, int p_y, int p_grow) {
        const int x = p_x - p_outline, y = p_y - p_outline;
        const bool outer = x >= -p_grow && y >= -p_grow && x < width + p_grow && y < height + p_grow;
        const bool inner =
            x >= stroke + p_grow && y >= stroke + p_grow && x < width - stroke - p_grow && y < height - stroke - p_grow;
        return outer && !inner;
    };
    for (int y = 0; y < glyph.image.height(); ++y) {
        for (int x = 0; x < glyph.image.width(); ++x) {
            const double fill = inRing(x, y, 0) ? 1 : 0;
            const double outline = inRing(x, y, p_outline) ? 1 : 0;
            // Half a row is taken off to measure from the pixel's middle: with top 31, row 0 lies
            // 30.5 above the baseline.
            p_style.paint(glyph.image.pixel(x, y), fill, outline, glyph.top - y - 0.5);
        }
    }
    return glyph;
}

// Renders to 8-bit grey coverage. The last argument destroys the glyph passed in, so the caller
// must use and later free only the returned one.
FT_BitmapGlyph toBitmap(FT_Glyph p_glyph) {
    FT_Glyph_To_Bitmap(&p_glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
    return reinterpret_cast<FT_BitmapGlyph>(p_glyph);
}

std::string escapeAttribute(std::string_view p_text) {
    std::string out;
    for (char c : p_text) {
        if (c == '"')
            out += "&quot;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

}  // namespace

// Asks Fontconfig for its nearest match, then accepts it only if the family and the style are both
// among the names it carries, compared exactly and with case.
std::filesystem::path FontBaker::findTypeface(const std::filesystem::path& p_description, const std::string& p_family,
                                              const std::string& p_style) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(p_family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(p_style.c_str()));
    // Both substitutions must run before the match; FcFontMatch expects a pattern completed this
    // way.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::filesystem::path file;
    bool familyFound = false, styleFound = false;
    if (match) {
        FcChar8* value = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
            familyFound = familyFound || p_family == reinterpret_cast<const char*>(value);
        }
        for (int i = 0; FcPatternGetString(match, FC_STYLE, i, &value) == FcResultMatch; ++i) {
            styleFound = styleFound || p_style == reinterpret_cast<const char*>(value);
        }
        // The string belongs to match, so it is copied into file before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) file = reinterpret_cast<const char*>(value);
        FcPatternDestroy(match);
    }
    // Fontconfig answers with a look-alike when the typeface is missing; that would bake a different font.
    if (!familyFound || !styleFound || file.empty()) {
        throw BakeError(p_description, "the typeface \"" + p_family + "\" " + p_style + " is not installed");
    }
    return file;
}

BakedFont FontBaker::bake(const std::filesystem::path& p_description, const std::string& p_pageName) {
    const auto json = base::json::parse(readFile(p_description));
    if (!json || !json->is_object()) throw BakeError(p_description, "malformed font description: not a JSON object");
    const std::string family = base::json::text(*json, "family", "M PLUS 2");
    const std::string style = base::json::text(*json, "style", "Black");
    const int size = base::json::integer(*json, "size", 40);
    const int outline = base::json::integer(*json, "outline", 3);
    const Colour outlineColour = parseColour(p_description, *json, "outlineColour", "#2a1b3d");
    const Colour fillTop = parseColour(p_description, *json, "fillTop", "#ffffff");
    const Colour fillBottom = parseColour(p_description, *json, "fillBottom", "#dfe3ec");
    // The quarter is whole-number division: size 40 allows an outline up to 10, size 7 up to 1.
    if (size < 4 || size > 256 || outline < 0 || outline > size / 4) {
        throw BakeError(p_description, "size must be 4 to 256 pixels and outline at most a quarter of it");
    }
    // A set drops repeats and sorts by code point, so the order in the description does not change
    // the result.
    std::set<char32_t> characters;
    for (char32_t c : base::utf8::decode(base::json::text(*json, "characters"))) characters.insert(c);
    characters.insert(U' ');
    characters.insert(U'\u00a0');
    characters.erase(U'\n');

    const std::filesystem::path typeface = findTypeface(p_description, family, style);
    FreeType ft;
    if (FT_Init_FreeType(&ft.library) || FT_New_Face(ft.library, typeface.c_str(), 0, &ft.face) ||
        FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(size)) || FT_Stroker_New(ft.library, &ft.stroker)) {
        throw BakeError(p_description, "the typeface " + typeface.string() + " cannot be read");
    }
    // The radius is in 64ths of a pixel, so an outline of 3 becomes 192.
    FT_Stroker_Set(ft.stroker, FT_Fixed(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    // A fallback for typefaces whose OS/2 table is absent or gives no cap height. Otherwise font
    // units are scaled: 730 of 1000 units at size 40 give 29.2 pixels.
    double capHeight = size * 0.7;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft.face, FT_SFNT_OS2)); os2 && os2->sCapHeight > 0) {
        capHeight = double(os2->sCapHeight) * size / ft.face->units_per_EM;
    }

    const Style look{outlineColour, fillTop, fillBottom, capHeight};
    std::vector<Glyph> glyphs;
    for (char32_t c : characters) {
        const FT_UInt index = FT_Get_Char_Index(ft.face, c);
        // Index 0 is the typeface's own missing glyph; baking it would hide the gap.
        if (index == 0)
            throw BakeError(p_description, fmt::format("the typeface has no glyph for U+{:04X}", unsigned(c)));
        // Embedded bitmaps are refused because the stroker needs an outline.
        if (FT_Load_Glyph(ft.face, index, FT_LOAD_NO_BITMAP)) {
            throw BakeError(p_description, fmt::format("the glyph for U+{:04X} cannot be loaded", unsigned(c)));
        }
        Glyph glyph;
        glyph.id = c;
        // FreeType's advance is in 64ths of a pixel; the outline is added so that neighbours keep
        // room for it: 1472 becomes 23, then 26 with an outline of 3.
        glyph.xadvance = int(std::lround(ft.face->glyph->advance.x / 64.0)) + outline;
        FT_Glyph fillGlyph = nullptr, strokeGlyph = nullptr;
        FT_Get_Glyph(ft.face->glyph, &fillGlyph);
        FT_Glyph_Copy(fillGlyph, &strokeGlyph);
        // Keeps just the outer border, which encloses the letter grown by the outline; it
        // therefore covers the area under the fill too, and paint lays the fill over it. The last
        // argument frees the unstroked copy.
        FT_Glyph_StrokeBorder(&strokeGlyph, ft.stroker, 0, 1);
        FT_BitmapGlyph fill = toBitmap(fillGlyph);
        FT_BitmapGlyph stroke = toBitmap(strokeGlyph);
        const int width = int(stroke->bitmap.width), height = int(stroke->bitmap.rows);
        // A space has no pixels: its image stays empty and only its advance counts.
        if (width > 0 && height > 0) {
            glyph.image = Image(width, height);
            glyph.xoffset = stroke->left;
            glyph.top = stroke->top;
            // Where the fill's corner lies inside the larger stroke bitmap. Tops count upwards,
            // hence the swapped order: stroke top 31 and fill top 28 put the fill 3 rows down.
            const int fx = fill->left - stroke->left, fy = stroke->top - fill->top;
            for (int y = 0; y < height; ++y) {
                // The fill's gradient runs from the cap line (top colour) to the baseline.
                const double above = stroke->top - y - 0.5;
                for (int x = 0; x < width; ++x) {
                    const double ao = stroke->bitmap.buffer[y * stroke->bitmap.pitch + x] / 255.0;
                    double af = 0;
                    const int sx = x - fx, sy = y - fy;
                    if (sx >= 0 && sy >= 0 && sx < int(fill->bitmap.width) && sy < int(fill->bitmap.rows)) {
                        af = fill->bitmap.buffer[sy * fill->bitmap.pitch + sx] / 255.0;
                    }
                    look.paint(glyph.image.pixel(x, y), af, ao, above);
                }
            }
        }
        FT_Done_Glyph(reinterpret_cast<FT_Glyph>(fill));
        FT_Done_Glyph(reinterpret_cast<FT_Glyph>(stroke));
        glyphs.push_back(std::move(glyph));
    }

    // When the description lists the mark, the typeface's own glyph is used, and a second one here
    // would repeat its id.
    if (!characters.contains(MISSING_MARK)) glyphs.push_back(missingMark(size, outline, look));

    // Lines are as tall as the baked glyphs need, accents and descenders included, so
    // that the typeface's room for other scripts does not spread the lines apart.
    int baseline = 0, descent = 0;
    for (const Glyph& glyph : glyphs) {
        if (glyph.image.width() == 0) continue;
        // A glyph with top 31 and height 40 reaches 9 rows below the baseline. The largest top
        // becomes the base, so that no yoffset is negative.
        baseline = std::max(baseline, glyph.top);
        descent = std::max(descent, glyph.image.height() - glyph.top);
    }
    const int lineHeight = baseline + descent;

    std::vector<std::pair<std::string, Image>> pictures;
    std::vector<size_t> drawn;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].image.width() == 0) continue;
        pictures.emplace_back(std::to_string(unsigned(glyphs[i].id)), glyphs[i].image);
        // Remembers which glyph each picture came from.
        drawn.push_back(i);
    }
    auto packed = PagePacker::pack(pictures);
    if (!packed) throw BakeError(p_description, "the glyphs do not fit on one 2048 x 2048 page");

    std::vector<Rect> places(glyphs.size());
    // Regions come back in the order given, so k fits both lists; blank glyphs keep a place of all
    // zeros.
    for (size_t k = 0; k < drawn.size(); ++k) places[drawn[k]] = packed->regions[k].rect;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    xml += fmt::format(
        "  <info face=\"{}\" size=\"{}\" bold=\"0\" italic=\"0\" unicode=\"1\" smooth=\"1\" aa=\"1\" "
        "padding=\"0,0,0,0\" spacing=\"{},{}\" outline=\"{}\"/>\n",
        escapeAttribute(family + " " + style), size, PagePacker::BORDER * 2, PagePacker::BORDER * 2, outline);
    xml +=
        fmt::format("  <common lineHeight=\"{}\" base=\"{}\" scaleW=\"{}\" scaleH=\"{}\" pages=\"1\" packed=\"0\"/>\n",
                    lineHeight, baseline, packed->page.width(), packed->page.height());
    xml += fmt::format("  <pages>\n    <page id=\"0\" file=\"{}\"/>\n  </pages>\n", escapeAttribute(p_pageName));
    xml += fmt::format("  <chars count=\"{}\">\n", glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        const Rect& place = places[i];
        // yoffset counts down from the top of the line: base 31 and top 20 give 11.
        xml += fmt::format(
            "    <char id=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xoffset=\"{}\" yoffset=\"{}\" "
            "xadvance=\"{}\" page=\"0\" chnl=\"15\"/>\n",
            unsigned(glyph.id), place.x, place.y, place.width, place.height, glyph.xoffset, baseline - glyph.top,
            glyph.xadvance);
    }
    xml += "  </chars>\n</font>\n";
    return {std::move(packed->page), std::move(xml)};
}

}  // namespace baker
