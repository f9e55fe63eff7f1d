#include <gtest/gtest.h>

#include "clip/ClipStructureParser.h"
#include "clip/GClip.h"
#include "clip/OstrelTextureRegistry.h"
#include "ostrel/EngineFixture.h"

namespace {

using namespace ostrel::testing;
using clip::GClip;

constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, CLEAR{0, 0, 0, 0}, BLACK{0, 0, 0, 255};

constexpr const char* SQUARES_ATLAS = R"(
squares.png
size: 32,16
format: RGBA8888
filter: Linear,Linear
repeat: none
red
  rotate: false
  xy: 0, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
green
  rotate: false
  xy: 16, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
)";

// One square on a body bone that slides right and turns green halfway.
constexpr const char* SQUARES_JSON = R"({
  "bounds": {"x": -8, "y": -8, "width": 16, "height": 16},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
  "slots": [{"name": "body", "bone": "body", "attachment": "red"}],
  "skins": {"default": {"body": {"red": {"width": 16, "height": 16}, "green": {"width": 16, "height": 16}}}},
  "animations": {"slide": {
    "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": 0}]}},
    "slots": {"body": {"attachment": [{"time": 0, "name": "red"}, {"time": 0.5, "name": "green"},
                                      {"time": 1, "name": "red"}]}}}}
})";

class ClipPixelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped()) return;
        clip::GClipConfig::useExactTime = true;
        m_registry = std::make_unique<clip::OstrelTextureRegistry>(m_engine->textures());
    }
    void TearDown() override {
        GClip::disposeResources("squares");
        clip::GClipConfig::useExactTime = false;
        EngineTest::TearDown();
    }
    std::unique_ptr<clip::OstrelTextureRegistry> m_registry;
};

TEST_F(ClipPixelTest, AHandMadeClipPlaysOnANode) {
    runtime::Bitmap page = solidBitmap(32, 16, CLEAR);
    fill(page, 0, 0, 16, 16, RED);
    fill(page, 16, 0, 16, 16, GREEN);
    ostrel::Node& node = add(m_engine->root(), 32, 32);
    GClip* clip = node.addComponent<GClip>(*m_registry);
    clip->setupLoaded("squares", SQUARES_ATLAS, std::make_shared<const runtime::Bitmap>(std::move(page)));
    clip->addStructureLoaded("squares", SQUARES_JSON);
    ASSERT_NE(clip->setActiveStructure("squares", "slide"), nullptr);
    clip->setAnimation("slide");  // from time 0

    draw();  // posed at 0: red, centred on the node
    EXPECT_TRUE(near(pixel(25, 32), RED));
    EXPECT_TRUE(near(pixel(38, 32), RED));
    EXPECT_TRUE(near(pixel(22, 32), BLACK));
    EXPECT_EQ(m_engine->stats().quads, 1);

    m_engine->frame(500);
    draw();  // posed at 0.516: green, 5.16 to the right
    EXPECT_TRUE(near(pixel(30, 32), GREEN));
    EXPECT_TRUE(near(pixel(44, 32), GREEN));
    EXPECT_TRUE(near(pixel(27, 32), BLACK));

    node.setAlpha(0);  // only extra drawings show now
    clip->addRenderState(base::makeOwned<clip::GClipRenderState>("copy", 10, 10));
    draw();
    EXPECT_TRUE(near(pixel(32, 32), BLACK));
    EXPECT_TRUE(near(pixel(15, 10), GREEN));  // the same pose, at the copy's place
    EXPECT_TRUE(clip->hitTest(0, 0));
}

}  // namespace
