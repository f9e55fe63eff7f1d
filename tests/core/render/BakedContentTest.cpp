// The content the build bakes, drawn through real GL: an atlas page with its
// regions, the game's bitmap font (with its mark for a character it lacks) and
// a particle emitter on a baked region.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RenderFixture.h"
#include "core/render/ostrel/NodeHandle.h"
#include "ostrel/Engine.h"
#include "ostrel/particles/ParticlePreset.h"
#include "ostrel/particles/SimpleEmitter.h"
#include "support/TestFiles.h"

namespace rendertest {
namespace {

using support::readFile;

// Pixels in a box that differ from the black background.
int litPixels(const std::vector<std::uint8_t>& p_pixels, int p_stride, int p_left, int p_top, int p_right,
              int p_bottom) {
    int lit = 0;
    for (int y = p_top; y < p_bottom; ++y) {
        for (int x = p_left; x < p_right; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * p_stride + x) * 4;
            lit += p_pixels[at] + p_pixels[at + 1] + p_pixels[at + 2] > 60 ? 1 : 0;
        }
    }
    return lit;
}

class BakedContentTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        m_content = support::VirtualDevice::buildFolder() + "/content/exports/";
        loadAtlas("ui");
        loadAtlas("global");
        loadFont("marvin_bold");
    }
    void loadAtlas(const std::string& p_name) {
        const auto png = readFile(m_content + "ATLASES/" + p_name + ".png");
        const auto xml = readFile(m_content + "ATLASES/" + p_name + ".xml");
        ASSERT_TRUE(png && xml) << "the baked atlas " << p_name << " is missing";
        auto bitmap = device->bitmaps().decode(*png);
        ASSERT_TRUE(bitmap);
        ASSERT_TRUE(textures().makeFromBitmap(p_name, std::move(*bitmap))) << textures().lastError();
        ASSERT_TRUE(textures().cutAtlas(p_name, *xml)) << textures().lastError();
    }
    void loadFont(const std::string& p_name) {
        const auto png = readFile(m_content + "FONTS/" + p_name + ".png");
        const auto descriptor = readFile(m_content + "FONTS/" + p_name + ".fnt");
        ASSERT_TRUE(png && descriptor) << "the baked font is missing";
        auto bitmap = device->bitmaps().decode(*png);
        ASSERT_TRUE(bitmap);
        ostrel::TexturePtr page = textures().makeFromBitmap("font_" + p_name, std::move(*bitmap));
        std::string error;
        auto font = ostrel::BitmapFont::parse(*descriptor, page, &error, &textures());
        ASSERT_TRUE(font) << error;
        renderer->getContext()->registerFont(p_name, std::move(font));
    }

    std::string m_content;
};

TEST_F(BakedContentTest, ASpriteATextAndParticlesOfTheBakedContentDraw) {
    core::iDisplayObject* ui = renderer->uiContainer();
    base::Owned<core::iSprite> button = renderSystem->createSprite();
    button->initialize("btn_green_small");
    button->setPosition(110, 70);
    button->addToContainer(ui);
    ASSERT_GT(button->width(), 0);

    base::Owned<core::iText> text = renderSystem->createText("marvin_bold");
    ASSERT_TRUE(text);
    text->setText("Quillomar");
    text->setPosition(20, 150);
    ui->add(text.get());
    ASSERT_GT(text->width(), 0);
    ASSERT_GT(text->height(), 0);

    // A steady yellow fountain on the baked "particle" region.
    auto preset = ostrel::ParticlePreset::parse(
        R"(<SimpleEmitter texture="@particle" emission="60" energy="1" initialVelocity="150" initialScale="0.5" endScale="0.2"
            dispersionAngle="4.71" dispersionAngleVariance="1" initialColor="0xFFFF00" endColor="0xFFCC00"/>)");
    ASSERT_TRUE(preset);
    ASSERT_TRUE(textures().get(preset->texture));
    base::Owned<core::iDisplayObject> fountain = renderSystem->createContainer();
    fountain->setPosition(160, 420);
    core::nodeOf(fountain)->addComponent<ostrel::SimpleEmitter>(*preset);
    ui->add(fountain.get());

    draw();
    const int before = litPixels(m_pixels, stageWidth, 80, 300, 240, 460);
    device->runFrames(30);  // half a second of fountain
    draw();
    const std::string picture = support::VirtualDevice::buildFolder() + "/baked-content.png";
    EXPECT_TRUE(device->virtualStage().gl()->savePng(picture.c_str()));

    // The button's face is green in its middle.
    const Rgba middle = pixel(110, 70);
    EXPECT_GT(middle[1], middle[0] + 30);
    EXPECT_GT(middle[1], middle[2] + 30);
    // The glyphs fill part of the text's box and nothing below it.
    const int textLeft = 20, textTop = 150;
    const int textRight = textLeft + text->width();
    const int textBottom = textTop + text->height();
    const int boxArea = (textRight - textLeft) * (textBottom - textTop);
    const int inBox = litPixels(m_pixels, stageWidth, textLeft, textTop, textRight, textBottom);
    EXPECT_GT(inBox, boxArea / 10);
    EXPECT_LT(inBox, boxArea);
    EXPECT_EQ(litPixels(m_pixels, stageWidth, textLeft, textBottom + 10, textRight, textBottom + 40), 0);
    // Particles rose out of the emitter, and they are yellow: the brightest
    // of them is red and green with no blue (the speck is soft, so a single
    // one shows at most half its colour).
    const int after = litPixels(m_pixels, stageWidth, 80, 300, 240, 460);
    EXPECT_GT(after, before + 50);
    Rgba brightest{0, 0, 0, 0};
    for (int y = 300; y < 460; ++y) {
        for (int x = 80; x < 240; ++x) {
            const Rgba p = pixel(x, y);
            if (p[0] + p[1] > brightest[0] + brightest[1]) brightest = p;
        }
    }
    EXPECT_GT(brightest[0], 60);
    EXPECT_GT(brightest[1], 50);
    EXPECT_LT(brightest[2] * 3, brightest[1]);
}

TEST_F(BakedContentTest, ACharacterTheFontLacksIsDrawnAsAMarkInItsPlace) {
    core::iDisplayObject* ui = renderer->uiContainer();
    // Letters of another script and a sign the typeface has no glyph baked for.
    base::Owned<core::iText> lacking = renderSystem->createText("marvin_bold");
    lacking->setText("\u65e5\u672c \u2713");
    lacking->setPosition(20, 150);
    ui->add(lacking.get());
    base::Owned<core::iText> marks = renderSystem->createText("marvin_bold");
    marks->setText("\ufffd\ufffd \ufffd");
    ASSERT_GT(marks->width(), 0);
    EXPECT_EQ(lacking->width(), marks->width()) << "each takes the room of a mark";

    draw();
    const int left = 20, top = 150, right = left + lacking->width(), bottom = top + lacking->height();
    const int area = (right - left) * (bottom - top);
    EXPECT_GT(litPixels(m_pixels, stageWidth, left, top, right, bottom), area / 10) << "the marks are drawn";
    const std::string picture = support::VirtualDevice::buildFolder() + "/baked-missing-mark.png";
    EXPECT_TRUE(device->virtualStage().gl()->savePng(picture.c_str()));
}

}  // namespace
}  // namespace rendertest
