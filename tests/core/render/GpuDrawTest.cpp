// Sprites, frame animations and texts drawn through the rendering interfaces
// and checked by their pixels.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "core/render/ostrel/AnimationOstrel.h"
#include "core/render/ostrel/ColorizeFilter.h"
#include "core/render/ostrel/EngineFilter.h"
#include "core/render/ostrel/NodeHandle.h"

namespace rendertest {
namespace {

constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255},
    BLACK{0, 0, 0, 255}, YELLOW{255, 255, 0, 255};

class GpuDrawTest : public RenderFixture {};

TEST_F(GpuDrawTest, SpriteAnimationAndTextShowTheirPictures) {
    core::iDisplayObject* ui = renderer->uiContainer();
    base::Owned<core::iSprite> sprite = renderSystem->createSprite();
    sprite->initialize("red.png");  // found without its ".png"
    sprite->setScale(4, 4);
    sprite->setPosition(40, 40);
    sprite->addToContainer(ui);

    base::Owned<core::iAnimation> animation = renderSystem->createAnimation();
    animation->initialize(std::nullopt);
    animation->setFrames({"green", "blue", "white"});
    animation->setScale(4, 4);
    animation->setPosition(100, 40);
    animation->addToContainer(ui);

    base::Owned<core::iText> text = renderSystem->createText("marvin_bold");
    ASSERT_TRUE(text);
    text->setText("AB");
    text->setScaleX(4);
    text->setScaleY(4);
    text->setPosition(160, 40);
    core::nodeOf(text)->setColour(1, 1, 0);  // as the label widget tints it
    ui->add(text.get());
    EXPECT_EQ(text->width(), 10);  // font units: two advances of 5
    EXPECT_EQ(text->height(), 4);

    draw();
    EXPECT_TRUE(near(pixel(40, 40), RED));
    EXPECT_TRUE(near(pixel(50, 40), BLACK));  // 16 x 16 centred on (40, 40)
    EXPECT_TRUE(near(pixel(100, 40), GREEN));
    EXPECT_TRUE(near(pixel(168, 48), YELLOW));  // the first glyph, from the node's origin
    EXPECT_TRUE(near(pixel(178, 48), BLACK));   // the gap between the glyphs
    EXPECT_TRUE(near(pixel(188, 48), YELLOW));

    device->runFrames(1);  // with the two drawn frames 50 ms: the second frame at 25 a second
    draw();
    EXPECT_TRUE(near(pixel(100, 40), BLUE));
    animation->gotoFrame(9);  // past the end: the last
    draw();
    EXPECT_TRUE(near(pixel(100, 40), WHITE));
    animation->gotoAndPlay(4);  // wraps round the three frames
    draw();
    EXPECT_TRUE(near(pixel(100, 40), BLUE));

    sprite->setVisible(false);
    text->setText("");
    draw();
    EXPECT_TRUE(near(pixel(40, 40), BLACK));
    EXPECT_TRUE(near(pixel(168, 48), BLACK));
}

TEST_F(GpuDrawTest, TheInterfaceLayerDrawsOverTheOthers) {
    base::Owned<core::iSprite> below = renderSystem->createSprite();
    below->initialize("red");
    below->setScale(10, 10);
    below->setPosition(160, 284);
    below->addToContainer(renderer->loadingContainer());
    base::Owned<core::iSprite> above = renderSystem->createSprite();
    above->initialize("blue");
    above->setScale(10, 10);
    above->setPosition(160, 284);
    above->addToContainer(renderer->guiContainer());
    draw();
    EXPECT_TRUE(near(pixel(160, 284), BLUE));
    above->removeFromContainer();
    draw();
    EXPECT_TRUE(near(pixel(160, 284), RED));
}

TEST_F(GpuDrawTest, AColourisedSpriteIsAFlatSilhouetteAtFullStrength) {
    base::Owned<core::iSprite> sprite = renderSystem->createSprite();
    sprite->initialize("white");
    sprite->setScale(4, 4);
    sprite->setPosition(40, 40);
    sprite->setAlpha(0.5);
    sprite->setColor(1, 0, 0);
    auto filter = std::make_shared<core::ColorizeFilter>();
    filter->red = 0;
    filter->blue = 1;
    sprite->setFilter(std::make_shared<core::EngineFilter>(filter));
    sprite->addToContainer(renderer->uiContainer());
    draw();
    EXPECT_TRUE(near(pixel(40, 40), BLUE));
    filter->green = 1;  // shows at the next draw
    draw();
    EXPECT_TRUE(near(pixel(40, 40), {0, 255, 255, 255}));
    sprite->resetFilter();
    draw();
    EXPECT_TRUE(near(pixel(40, 40), {128, 0, 0, 255}, 4));  // white tinted red at half alpha
}

}  // namespace
}  // namespace rendertest
