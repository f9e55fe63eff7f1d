// A line or block of bitmap-font text: laid out in a box (with word wrap) or
// sized to its content, aligned left, centre or right and top, middle or bottom.
//
// The text's own units are the font's pixels times scale(); the box and the
// measured size are in those units. The block is placed with the box's top-left
// at the node's origin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ostrel/BitmapFont.h"
#include "ostrel/Component.h"

namespace ostrel {

class Text : public Component {
public:
    enum class HAlign { Left = 0, Centre = 1, Right = 2 };
    enum class VAlign { Top = 0, Middle = 1, Bottom = 2 };

    explicit Text(std::shared_ptr<BitmapFont> p_font);

    const std::string& text() const { return m_text; }
    void setText(std::string p_text);
    const std::shared_ptr<BitmapFont>& font() const { return m_font; }

    // The box; ignored for layout while autoSize is on.
    double boxWidth() const { return m_boxWidth; }
    double boxHeight() const { return m_boxHeight; }
    void setBox(double p_width, double p_height);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool p_autoSize);
    // Extra space between lines, in text units.
    double lineSpace() const { return m_lineSpace; }
    void setLineSpace(double p_space);
    // The wanted size in pixels; the glyphs are scaled from the font's size. 0: the font's own.
    double fontSize() const { return m_fontSize; }
    void setFontSize(double p_size);
    double scale() const;
    HAlign hAlign() const { return m_hAlign; }
    VAlign vAlign() const { return m_vAlign; }
    void setHAlign(HAlign p_align);
    void setVAlign(VAlign p_align);
    // Multiplies the glyphs' colour (the node's colour multiplies it again).
    const Colour& colour() const { return m_colour; }
    void setColour(const Colour& p_colour) { m_colour = p_colour; }

    // With autoSize: the laid-out text's width (widest line) and height (lines
    // times line height, plus lineSpace between lines). Without: the box.
    double width() const;
    double height() const;
    // The laid-out text's own size whatever autoSize says.
    double textWidth() const;
    double textHeight() const;
    // Lines shown after wrapping and cutting to the box.
    std::size_t numLines() const;

    void render(RenderContext& p_context) override;
    bool hitTest(double p_x, double p_y) const override;
    std::optional<Rect> bounds() const override;

    struct PlacedGlyph {
        const BitmapFont::Glyph* glyph;
        double x, y;  // top-left of the picture, text units
    };
    const std::vector<PlacedGlyph>& glyphs() const;

private:
    void layout() const;

    std::shared_ptr<BitmapFont> m_font;
    std::string m_text;
    double m_boxWidth = 0, m_boxHeight = 0;
    bool m_autoSize = true;
    double m_lineSpace = 0;
    double m_fontSize = 0;
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Top;
    Colour m_colour;

    mutable bool m_dirty = true;
    mutable std::vector<PlacedGlyph> m_placed;
    mutable double m_textWidth = 0, m_textHeight = 0;
    mutable std::size_t m_lines = 0;
};

}  // namespace ostrel
