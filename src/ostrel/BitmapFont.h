// A font drawn from glyph pictures on one page texture, read from the font
// descriptor the content baker writes (see docs/formats.md).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ostrel/Texture.h"

namespace ostrel {

class TextureStore;

class BitmapFont {
public:
    // The code point of the mark drawn for a character the font lacks.
    static constexpr char32_t MISSING = U'\uFFFD';

    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // on the page
        int xOffset = 0, yOffset = 0;             // from the pen to the picture's top-left, line top
        int xAdvance = 0;
        TexturePtr texture;  // the glyph's region (none for an empty glyph such as a blank)
    };

    // Reads the descriptor and cuts one texture per glyph from the page; nullptr
    // with a reason in p_error on malformed text. Glyph textures are registered in
    // the store as page id + "_" + glyph code when a store is given.
    static std::shared_ptr<BitmapFont> parse(std::string_view p_descriptor, TexturePtr p_page, std::string* p_error,
                                             TextureStore* p_store = nullptr);

    const std::string& name() const { return m_name; }
    int size() const { return m_size; }  // the size the glyphs were drawn at, pixels
    int lineHeight() const { return m_lineHeight; }
    int base() const { return m_base; }
    const Glyph* glyph(char32_t p_code) const;
    // What a text draws for p_code: its glyph, else the font's missing mark
    // for a character that takes room (none for controls and invisible marks,
    // nor in a font without the mark).
    const Glyph* shownGlyph(char32_t p_code) const;
    int kerning(char32_t p_first, char32_t p_second) const;
    const TexturePtr& page() const { return m_page; }

    // Adds a glyph (the built-in fonts are made this way).
    void addGlyph(char32_t p_code, Glyph p_glyph) { m_glyphs[p_code] = std::move(p_glyph); }
    void setMetrics(std::string p_name, int p_size, int p_lineHeight, int p_base);

private:
    std::string m_name;
    int m_size = 0, m_lineHeight = 0, m_base = 0;
    TexturePtr m_page;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<std::uint64_t, int> m_kerning;
};

}  // namespace ostrel
