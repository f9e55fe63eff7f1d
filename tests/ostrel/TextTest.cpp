#include "ostrel/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "ostrel/TextureStore.h"

namespace ostrel::testing {
namespace {

// A font of 10-pixel lines: every glyph is a solid 4 x 6 block, advance 5.
// 'A', 'B', 'C', 'Ž' and the blank; 'W' is missing.
constexpr const char* FONT = R"(<font>
  <info face="blocks" size="10"/>
  <common lineHeight="10" base="8"/>
  <chars>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="3"/>
    <char id="65" x="0" y="0" width="4" height="6" xoffset="0" yoffset="2" xadvance="5"/>
    <char id="66" x="4" y="0" width="4" height="6" xoffset="0" yoffset="2" xadvance="5"/>
    <char id="67" x="8" y="0" width="4" height="6" xoffset="0" yoffset="2" xadvance="5"/>
    <char id="381" x="12" y="0" width="4" height="6" xoffset="0" yoffset="2" xadvance="5"/>
  </chars>
</font>)";

std::shared_ptr<BitmapFont> blocks(TextureStore& p_store) {
    TexturePtr page = p_store.makeFromBitmap("blocks.png", solidBitmap(16, 8, {255, 255, 255, 255}));
    std::string error;
    auto font = BitmapFont::parse(FONT, page, &error, &p_store);
    EXPECT_TRUE(font) << error;
    return font;
}

TEST(Text, LaysOutLinesWordsAndAlignment) {
    TextureStore store;
    Text text(blocks(store));
    struct Case {
        const char* text;
        bool autoSize;
        double boxWidth, boxHeight;
        double lineSpace;
        std::size_t lines;
        double width, height;  // as read
    };
    const Case cases[] = {
        {"ABC", true, 0, 0, 0, 1, 15, 10},
        {"AWB", true, 0, 0, 0, 1, 10, 10},            // a font without a mark skips what it lacks
        {"A\nBB\r\nC\rA", true, 0, 0, 4, 4, 10, 52},  // breaks; line space between lines
        {"AA BB CC", false, 30, 100, 0, 2, 30, 100},  // "AA BB" is 23 wide, "AA BB CC" 38
        {"AA BB CC", false, 12, 100, 0, 3, 12, 100},
        {"AA BB CC", false, 30, 15, 0, 1, 30, 15},      // the second line does not fit the height
        {"AAAAAAA BB", false, 20, 100, 0, 0, 20, 100},  // a word wider than the box ends the layout
        {"ŽAŽ", true, 0, 0, 0, 1, 15, 10},              // UTF-8
    };
    for (const Case& c : cases) {
        text.setText(c.text);
        text.setAutoSize(c.autoSize);
        text.setBox(c.boxWidth, c.boxHeight);
        text.setLineSpace(c.lineSpace);
        EXPECT_EQ(text.numLines(), c.lines) << c.text;
        EXPECT_DOUBLE_EQ(text.width(), c.width) << c.text;
        EXPECT_DOUBLE_EQ(text.height(), c.height) << c.text;
    }

    // Alignment in a 40 x 30 box: centre and bottom.
    text.setText("AB");
    text.setAutoSize(false);
    text.setBox(40, 30);
    text.setLineSpace(0);
    text.setHAlign(Text::HAlign::Centre);
    text.setVAlign(Text::VAlign::Bottom);
    ASSERT_EQ(text.glyphs().size(), 2u);
    EXPECT_DOUBLE_EQ(text.glyphs()[0].x, 15);  // (40 - 10) / 2
    EXPECT_DOUBLE_EQ(text.glyphs()[0].y, 22);  // 30 - 10 + yoffset 2
    text.setHAlign(Text::HAlign::Right);
    EXPECT_DOUBLE_EQ(text.glyphs()[1].x, 35);
    // A font size scales every measure.
    text.setAutoSize(true);
    text.setFontSize(20);
    EXPECT_DOUBLE_EQ(text.width(), 20);
    EXPECT_DOUBLE_EQ(text.height(), 20);
}

TEST(Text, ShowsTheFontsMarkForACharacterItLacks) {
    // The blocks font with its mark for a missing character: 6 wide, advance 7.
    std::string descriptor = FONT;
    descriptor.replace(descriptor.find("  </chars>"), 0,
                       R"(    <char id="65533" x="0" y="0" width="6" height="6" xoffset="0" yoffset="2" xadvance="7"/>
)");
    TextureStore store;
    TexturePtr page = store.makeFromBitmap("marked.png", solidBitmap(16, 8, {255, 255, 255, 255}));
    std::string error;
    const auto font = BitmapFont::parse(descriptor, page, &error, &store);
    ASSERT_TRUE(font) << error;
    const BitmapFont::Glyph* mark = font->glyph(BitmapFont::MISSING);
    ASSERT_NE(mark, nullptr);
    Text text(font);
    struct Case {
        const char* text;
        std::vector<const BitmapFont::Glyph*> drawn;  // nullptr: a glyph of its own
        double width;
    };
    const Case cases[] = {
        {"A\u65e5\u672cB", {nullptr, mark, mark, nullptr}, 24},
        {"W", {mark}, 7},
        {"\u2713\ufe0f", {mark}, 7},  // a variation selector steers, it is no character
        {"A\tB\u200bC\u00adA\ufeff", {nullptr, nullptr, nullptr, nullptr}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text.setText(c.text);
        const auto& placed = text.glyphs();
        ASSERT_EQ(placed.size(), c.drawn.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].glyph == mark, c.drawn[i] == mark) << i;
        }
        EXPECT_DOUBLE_EQ(text.width(), c.width);
    }
}

TEST(Text, RefusesAMalformedDescriptor) {
    TextureStore store;
    TexturePtr page = store.makeFromBitmap("p", solidBitmap(4, 4, {0, 0, 0, 0}));
    std::string error;
    EXPECT_FALSE(BitmapFont::parse("<font><common/></font>", page, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(BitmapFont::parse("<font", page, &error));
    EXPECT_FALSE(BitmapFont::parse(FONT, nullptr, &error));
}

TEST_F(EngineTest, TextDrawsItsGlyphsInItsColour) {
    auto font = blocks(m_engine->textures());
    m_engine->registerFont("blocks", font);
    Node& node = add(m_engine->root(), 10, 20);
    Text* text = node.addComponent<Text>(m_engine->font("blocks"));
    text->setText("A B");
    text->setColour({1, 1, 0, 1});
    draw();
    m_gl->savePng("/tmp/ostrel-text.png");
    EXPECT_TRUE(near(pixel(12, 24), {255, 255, 0}));  // 'A' at 10..14 x 22..28
    EXPECT_TRUE(near(pixel(16, 24), {0, 0, 0}));      // the blank
    EXPECT_TRUE(near(pixel(20, 24), {255, 255, 0}));  // 'B' at 18..22
    EXPECT_EQ(m_engine->stats().drawCalls, 1);
}

}  // namespace
}  // namespace ostrel::testing
