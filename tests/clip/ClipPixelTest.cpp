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

// A page whose file its loader kept gives its pixels to the GPU and keeps none:
// the clip, and a second clip of the page made after it, draw from the GPU
// copy, and a lost context gets the pixels back from the file.
TEST_F(ClipPixelTest, APageWhoseFileIsKeptLeavesItsPixelsToTheGpu) {
    const auto squares = [] {
        runtime::Bitmap page = solidBitmap(32, 16, CLEAR);
        fill(page, 0, 0, 16, 16, RED);
        fill(page, 16, 0, 16, 16, GREEN);
        return std::make_shared<const runtime::Bitmap>(std::move(page));
    };
    std::shared_ptr<const runtime::Bitmap> page = squares();
    const std::weak_ptr<const runtime::Bitmap> fetched = page;
    int decodes = 0;
    std::weak_ptr<const runtime::Bitmap> decoded;
    // The fixture's registry outlives the clips, whose pages go back to it at the end.
    m_registry = std::make_unique<clip::OstrelTextureRegistry>(
        m_engine->textures(), [&](const std::shared_ptr<const runtime::Bitmap>& p_bitmap) -> ostrel::Texture::Reload {
            if (p_bitmap != fetched.lock()) return nullptr;
            return [&decodes, &decoded, squares] {
                ++decodes;
                auto again = squares();
                decoded = again;
                return again;
            };
        });
    const auto build = [&](const std::string& p_id, int p_x) {
        ostrel::Node& node = add(m_engine->root(), p_x, 32);
        GClip* clip = node.addComponent<GClip>(*m_registry);
        clip->setupLoaded(p_id, SQUARES_ATLAS, page);
        clip->addStructureLoaded(p_id, SQUARES_JSON);
        ASSERT_NE(clip->setActiveStructure(p_id, "slide"), nullptr);
        clip->setAnimation("slide");
    };
    build("squares", 16);
    page.reset();  // its loader let it go once the room was built
    draw();
    EXPECT_TRUE(near(pixel(16, 32), RED));
    EXPECT_TRUE(fetched.expired()) << "the page's pixels are on the GPU only";

    page = squares();  // fetched again for a clip that comes later
    build("squares_again", 48);
    page.reset();
    draw();
    EXPECT_TRUE(near(pixel(16, 32), RED));
    EXPECT_TRUE(near(pixel(48, 32), RED));
    EXPECT_EQ(decodes, 0) << "on the GPU, nothing more is asked";

    m_stage.signalOnContextLost.dispatch();
    m_gl.reset();
    m_gl = support::GlTestContext::create(SIZE, SIZE);
    ASSERT_TRUE(m_gl);
    m_stage.signalOnContextRestored.dispatch();
    draw();
    EXPECT_TRUE(near(pixel(16, 32), RED));
    EXPECT_TRUE(near(pixel(48, 32), RED));
    EXPECT_EQ(decodes, 1);
    EXPECT_TRUE(decoded.expired()) << "the pixels decoded again go once they are back on the GPU";
    GClip::disposeResources("squares_again");
}

// Without a kept file the page keeps its pixels for a lost context.
TEST_F(ClipPixelTest, APageWithoutAKeptFileKeepsItsPixels) {
    auto page = std::make_shared<const runtime::Bitmap>(solidBitmap(32, 16, RED));
    const std::weak_ptr<const runtime::Bitmap> fetched = page;
    ostrel::Node& node = add(m_engine->root(), 32, 32);
    GClip* clip = node.addComponent<GClip>(*m_registry);
    clip->setupLoaded("squares", SQUARES_ATLAS, std::move(page));
    clip->addStructureLoaded("squares", SQUARES_JSON);
    ASSERT_NE(clip->setActiveStructure("squares", "slide"), nullptr);
    draw();
    EXPECT_TRUE(near(pixel(32, 32), RED));
    EXPECT_FALSE(fetched.expired());
}

}  // namespace
