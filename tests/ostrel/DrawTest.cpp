/*
 * Draws small scenes through the engine into a 64 x 64 surface and checks single pixels and the
 * engine's own counts against values worked out by hand. The DrawTest fixture first puts one page
 * of coloured squares into the engine and cuts it into named regions; a test then hangs sprites on
 * nodes, calls draw() and reads the copied pixels with pixel(). A test that alters the scene has
 * to draw again before it looks. The last test stands apart: it starts an engine on a stage
 * without graphics and watches how the failure is reported.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ostrel/ColorMatrixFilter.h"
#include "ostrel/DesaturateFilter.h"
#include "ostrel/FlatColourFilter.h"

namespace ostrel::testing {
namespace {

constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255},
    CLEAR{0, 0, 0, 0}, BLACK{0, 0, 0, 255};

// An 16 x 16 page: red, green and blue squares of 4 pixels, and a trimmed region
// (a 2 x 2 white dot whose untrimmed frame is 8 x 8, the dot in its right half).
constexpr const char* ATLAS = R"(<TextureAtlas imagePath="page.png">
  <SubTexture name="red" x="0" y="0" width="4" height="4"/>
  <SubTexture name="green" x="4" y="0" width="4" height="4"/>
  <SubTexture name="blue" x="8" y="0" width="4" height="4"/>
  <SubTexture name="dot" x="0" y="8" width="2" height="2" frameX="-5" frameY="-3" frameWidth="8" frameHeight="8"/>
</TextureAtlas>)";

class DrawTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip in the base SetUp() returns from that function alone, so without this check the
        // lines below would use an engine that was not made.
        if (IsSkipped()) return;
        runtime::Bitmap page = solidBitmap(16, 16, CLEAR);
        // The squares painted here must stay on the rectangles ATLAS names, since the regions take
        // their pixels by position: green at x 4..8, the white dot at 0..2 x 8..10.
        fill(page, 0, 0, 4, 4, RED);
        fill(page, 4, 0, 4, 4, GREEN);
        fill(page, 8, 0, 4, 4, BLUE);
        fill(page, 0, 8, 2, 2, WHITE);
        ASSERT_TRUE(m_engine->textures().makeFromBitmap("page.png", std::move(page)));
        ASSERT_TRUE(m_engine->textures().cutAtlas("page.png", ATLAS)) << m_engine->textures().lastError();
    }
};

// Four regions of one page, with no filter, no mask and the same blend mode, share their state, so
// four quads go out in one call although one is mirrored and one is trimmed.
TEST_F(DrawTest, SpritesOfOneAtlasLandWhereTheyStandInOneDrawCall) {
    Node& scene = add(m_engine->root(), 0, 0);
    addSprite(scene, "red", 10, 10);  // covers 8..12
    addSprite(scene, "green", 30, 10);
    Sprite& blue = addSprite(scene, "blue", 50, 10);
    blue.node()->setScale(-2, 2);     // mirrored and doubled: 46..54
    addSprite(scene, "dot", 20, 40);  // frame 16..24 x 36..44; the dot at +5,+3 -> 21..23 x 39..41
    draw();
    m_gl->savePng("/tmp/ostrel-sprites.png");

    // The points lie near the edges, where a small offset would show: the doubled blue covers
    // 46..54 x 6..14 and is read towards two opposite corners, and (13,10) is just past red's edge
    // at 12.
    EXPECT_TRUE(near(pixel(9, 9), RED));
    EXPECT_TRUE(near(pixel(31, 11), GREEN));
    EXPECT_TRUE(near(pixel(47, 7), BLUE));
    EXPECT_TRUE(near(pixel(52, 12), BLUE));
    EXPECT_TRUE(near(pixel(13, 10), BLACK));
    EXPECT_TRUE(near(pixel(21, 39), WHITE));
    EXPECT_TRUE(near(pixel(22, 40), WHITE));
    EXPECT_TRUE(near(pixel(20, 40), BLACK));  // the trimmed margin draws nothing
    EXPECT_EQ(m_engine->stats().drawCalls, 1);
    EXPECT_EQ(m_engine->stats().quads, 4);
}

TEST_F(DrawTest, ATurnedRegionDrawsUpright) {
    // Upright the picture is 8 x 4, red on the left and green on the right; on
    // the page it lies turned counter-clockwise: green on top, red below.
    runtime::Bitmap page = solidBitmap(4, 8, GREEN);
    fill(page, 0, 4, 4, 4, RED);
    m_engine->textures().makeFromBitmap("turned.png", std::move(page));
    ASSERT_TRUE(m_engine->textures().cutAtlas(
        "turned.png",
        R"(<TextureAtlas><SubTexture name="bar" x="0" y="0" width="4" height="8" rotated="true"/></TextureAtlas>)"));
    addSprite(m_engine->root(), "bar", 32, 32).node()->setScale(2, 2);  // 24..40 x 28..36
    draw();
    // The 8 x 4 picture doubled is 16 x 8, split at x 32: 26 falls in the red left half, 38 in the
    // green right half.
    EXPECT_TRUE(near(pixel(26, 30), RED));
    EXPECT_TRUE(near(pixel(38, 34), GREEN));
    // Left unturned, the region would be 8 x 16 and cover 28..36 x 24..40, so colour at y 26 or 37
    // would give away a missing turn.
    EXPECT_TRUE(near(pixel(32, 26), BLACK));
    EXPECT_TRUE(near(pixel(32, 37), BLACK));
}

TEST_F(DrawTest, AChangeOfStateStartsANewDrawCallUnlessTheQuadCanJoinAnEarlierRunUnseen) {
    runtime::Bitmap other = solidBitmap(4, 4, WHITE);
    m_engine->textures().makeFromBitmap("other.png", std::move(other));
    auto grey = std::make_shared<DesaturateFilter>();
    struct Look {
        const char* texture;
        BlendMode blend;
        bool filter;
        bool masked;
    };
    // Runs: [red green] [other] [blue: add] [red: filter] [green: filter] [blue: masked], then a last red.
    const Look looks[] = {{"red", BlendMode::Normal, false, false},       {"green", BlendMode::Normal, false, false},
                          {"other.png", BlendMode::Normal, false, false}, {"blue", BlendMode::Add, false, false},
                          {"red", BlendMode::Normal, true, false},        {"green", BlendMode::Normal, true, false},
                          {"blue", BlendMode::Normal, false, true}};
    struct Case {
        const char* what;
        double lastX;  // the last red's centre
        int drawCalls;
    };
    // The blue masked square covers 44..48; a red covering part of it must stay on top.
    const Case cases[] = {{"apart from everything since the first run: joins it", 60, 5},
                          {"over the masked blue: a run of its own, drawn last", 47, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node& scene = add(m_engine->root(), 0, 0);
        // Squares 4 wide at steps of 7 leave gaps of 3 pixels, so nothing overlaps before the last
        // red is added; the seventh has its centre at 4 + 6 * 7 = 46.
        int x = 4;
        for (const Look& s : looks) {
            Sprite& sprite = addSprite(scene, s.texture, x, 32);
            sprite.setBlendMode(s.blend);
            if (s.filter) sprite.setFilter(grey);
            // The mask spans the whole surface and cuts nothing away, so it changes the state of
            // the quad and not the picture.
            if (s.masked) sprite.node()->setMaskRect(PixelRect{0, 0, 64, 64});
            x += 7;
        }
        addSprite(scene, "red", c.lastX, 32);
        draw();
        EXPECT_EQ(m_engine->stats().drawCalls, c.drawCalls);
        EXPECT_EQ(m_engine->stats().quads, 8);
        // At 47 this point is covered by both squares, so red here shows that the drawing order
        // was kept.
        EXPECT_TRUE(near(pixel(int(c.lastX), 32), RED));
        EXPECT_TRUE(near(pixel(2, 32), RED));
        // Taking the scene out of the root leaves it owned by gone, which drops it at the end of
        // this pass; left in place, its 8 quads would be counted with those of the next case.
        base::Owned<Node> gone = m_engine->root().removeChild(scene);
    }
}

TEST_F(DrawTest, BlendModesMixWithWhatLiesBelow) {
    struct Case {
        BlendMode mode;
        Rgba expected;  // a half-red opaque square over mid grey
    };
    // With 128 over 128, Add gives 256, held at 255; Multiply gives 128 * 128 / 255 = 64; Screen
    // gives 128 + 128 - 64 = 192. Where the source is 0, Multiply gives 0 while Add and Screen
    // keep the grey. Erase takes away what lies below by the source's alpha, which is full here.
    const Case cases[] = {{BlendMode::Normal, {128, 0, 0}},  {BlendMode::Add, {255, 128, 128}},
                          {BlendMode::Multiply, {64, 0, 0}}, {BlendMode::Screen, {192, 128, 128}},
                          {BlendMode::None, {128, 0, 0}},    {BlendMode::Erase, {0, 0, 0}}};
    m_engine->textures().makeFromBitmap("grey", solidBitmap(64, 64, {128, 128, 128, 255}));
    m_engine->textures().makeFromBitmap("halfred", solidBitmap(8, 8, {128, 0, 0, 255}));
    addSprite(m_engine->root(), "grey", 32, 32);
    // Squares 8 wide at steps of 10 leave 2 pixels between them, so each mode meets bare grey; the
    // last is centred at 55 and ends at 59.
    int x = 5;
    for (const Case& c : cases) {
        addSprite(m_engine->root(), "halfred", x, 32).setBlendMode(c.mode);
        x += 10;
    }
    draw();
    x = 5;
    for (const Case& c : cases) {
        EXPECT_TRUE(near(pixel(x, 32), c.expected)) << "blend mode " << int(c.mode);
        x += 10;
    }
    // The squares end at y 36, so this point checks that the grey outside them is left as it was.
    EXPECT_TRUE(near(pixel(32, 50), {128, 128, 128}));
}

TEST_F(DrawTest, StraightAndPremultipliedPicturesLookTheSame) {
    // Straight red 255 at alpha 128 is weighed by 128 / 255 and gives 128 over black. The second
    // picture holds 128 already, and the true flag says so; weighed again it would come out near
    // 64.
    m_engine->textures().makeFromBitmap("straight", solidBitmap(8, 8, {255, 0, 0, 128}));
    m_engine->textures().makeFromBitmap("premultiplied", solidBitmap(8, 8, {128, 0, 0, 128}), true);
    addSprite(m_engine->root(), "straight", 16, 16);
    addSprite(m_engine->root(), "premultiplied", 40, 16);
    // Colour multipliers above 1 brighten; alpha multiplies down the tree.
    Node& parent = add(m_engine->root(), 0, 0);
    parent.setAlpha(0.5);
    Sprite& bright = addSprite(parent, "green", 16, 48);
    // Green 255 times the node's 0.5 times the parent's alpha of 0.5 is 63.75, which over black is
    // the 64 expected below.
    bright.node()->setColour(0, 0.5, 0);
    draw();
    EXPECT_TRUE(near(pixel(16, 16), {128, 0, 0}));
    EXPECT_TRUE(near(pixel(40, 16), {128, 0, 0}));
    EXPECT_TRUE(near(pixel(16, 48), {0, 64, 0}));
}

TEST_F(DrawTest, FiltersReplaceTheFragmentProgram) {
    // Four rows of five, one row for each output channel: the 1 that opens the third row feeds red
    // into blue, and the 1 in the last row keeps alpha.
    auto matrix = std::make_shared<ColorMatrixFilter>(
        ColorMatrixFilter::Matrix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0});  // red -> blue
    auto flat = std::make_shared<FlatColourFilter>(0, 1.0 / 3, 2.0 / 3);
    addSprite(m_engine->root(), "red", 8, 8).setFilter(std::make_shared<DesaturateFilter>());
    addSprite(m_engine->root(), "red", 24, 8).setFilter(matrix);
    Sprite& silhouette = addSprite(m_engine->root(), "green", 40, 8);
    silhouette.setFilter(flat);
    silhouette.node()->setAlpha(0.5);  // the flat colour ignores the node's colour and alpha
    draw();
    // Grey 76 is red's share of the luma, 0.299 * 255. The flat colour in thirds gives 0, 85 and
    // 170; had the node's alpha of 0.5 counted, it would be about 0, 43 and 85.
    EXPECT_TRUE(near(pixel(8, 8), {76, 76, 76}));
    EXPECT_TRUE(near(pixel(24, 8), {0, 0, 255}));
    EXPECT_TRUE(near(pixel(40, 8), {0, 85, 170}));
    // The filter's colour is read at every draw.
    flat->green = 1;
    draw();
    EXPECT_TRUE(near(pixel(40, 8), {0, 255, 170}));
}

TEST_F(DrawTest, AFilterProgramCanBeReplacedAndABrokenOneDrawsPlainly) {
    // The body uses u_constants and ostrelTexel() without declaring them, so the engine has to
    // supply both around it. Constant 0 is set to opaque blue.
    auto filter = std::make_shared<Filter>("void main() { gl_FragColor = u_constants[0]; }");
    filter->setConstant(0, 0, 0, 1, 1);
    Sprite& sprite = addSprite(m_engine->root(), "red", 8, 8);
    sprite.setFilter(filter);
    draw();
    EXPECT_TRUE(near(pixel(8, 8), BLUE));
    // New text takes effect on a filter already in use. It puts the texel's red into green, so a
    // green square shows that the texture is still read.
    filter->setFragmentBody("void main() { gl_FragColor = vec4(0.0, ostrelTexel().r, 0.0, 1.0); }");
    draw();
    EXPECT_TRUE(near(pixel(8, 8), GREEN));
    // A body that does not compile costs the sprite its filter, not its picture: the plain red
    // appears, and not the green of the program before.
    filter->setFragmentBody("void main() { this is not a program }");
    draw();
    EXPECT_TRUE(near(pixel(8, 8), RED));
}

TEST_F(DrawTest, MasksClipToDevicePixelsAndNest) {
    m_engine->textures().makeFromBitmap("white", solidBitmap(40, 40, WHITE));
    Node& outer = add(m_engine->root(), 0, 0);
    // A mask rectangle is x, y, width and height, so this one ends at 40, not at 30.
    outer.setMaskRect(PixelRect{10, 10, 30, 30});
    Node& inner = add(outer, 0, 0);
    inner.setMaskRect(PixelRect{20, 0, 64, 64});  // together: 20..40 x 10..40
    addSprite(inner, "white", 30, 30);
    draw();
    EXPECT_TRUE(near(pixel(25, 25), WHITE));
    // The white covers 10..50. At x 15 it is inside the outer mask and cut by the inner one; at x
    // 45 it is inside the inner mask, which runs to 84, and cut by the outer one at 40.
    EXPECT_TRUE(near(pixel(15, 25), BLACK));
    EXPECT_TRUE(near(pixel(25, 5), BLACK));
    EXPECT_TRUE(near(pixel(45, 25), BLACK));
}

TEST_F(DrawTest, CamerasDrawInTheOrderMadeAndOnlyTheirGroups) {
    // A second camera of half the view: everything it draws appears doubled, on top.
    Node* uiNode = m_engine->root().addChild(Node::create());
    // The arguments are the group to draw and the size of the view in world units; 32 units across
    // 64 pixels give a zoom of 2.
    uiNode->addComponent<Camera>(2u, 32.0, 32.0);
    Node& game = add(m_engine->root(), 0, 0);
    game.setCameraGroup(1);
    Node& ui = add(m_engine->root(), 0, 0);
    ui.setCameraGroup(2);
    m_engine->textures().makeFromBitmap("white", solidBitmap(8, 8, WHITE));
    addSprite(game, "white", 8, 8);  // 4..12 under the main camera
    addSprite(ui, "red", 8, 8);      // 6..10 in its world -> 12..20 on the surface
    draw();
    // Red would cover 6..10 if the main camera drew the ui node too, so white at (6,6) shows that
    // it does not.
    EXPECT_TRUE(near(pixel(6, 6), WHITE));
    EXPECT_TRUE(near(pixel(16, 16), RED));
    EXPECT_TRUE(near(pixel(3, 3), BLACK));
    // The smaller of 360 / 32 = 11.25 and 640 / 32 = 20 is taken so that the view fits. It then
    // fills 360 of the 640 pixels of height, and half of the 280 left over is the offset.
    const Camera::Viewport view = uiNode->component<Camera>()->viewport(360, 640);
    EXPECT_DOUBLE_EQ(view.zoom, 11.25);
    EXPECT_DOUBLE_EQ(view.offsetY, 140);
}

TEST_F(DrawTest, TheDisplayListDrawsOverEverythingAfterTexturesAreGone) {
    runtime::DisplayList list;
    // The colour word has alpha in its top byte, then red, green and blue: 0xFF0000FF is opaque
    // blue.
    list.add({runtime::iDisplayList::Item::Kind::Box, 40, 40, 10, 10, 0xFF0000FF, "", 12});
    list.add({runtime::iDisplayList::Item::Kind::Text, 2, 50, 0, 0, 0xFFFFFFFF, "Ž!", 12});
    m_engine->setDisplayList(&list);
    m_engine->textures().makeFromBitmap("white", solidBitmap(64, 64, WHITE));
    addSprite(m_engine->root(), "white", 32, 32);
    m_engine->textures().releaseAll();
    draw();
    m_gl->savePng("/tmp/ostrel-overlay.png");
    EXPECT_TRUE(near(pixel(45, 45), BLUE));
    EXPECT_TRUE(near(pixel(20, 20), BLACK));  // the released sprite draws nothing
    // The software painting of the same list agrees with the GPU, pixel for pixel.
    std::vector<std::uint8_t> painted(static_cast<std::size_t>(SIZE) * SIZE * 4, 0);
    // Opaque black is laid down first so that the painting starts from the same ground as the
    // drawn surface.
    for (std::size_t i = 3; i < painted.size(); i += 4) painted[i] = 255;
    list.paint(painted, SIZE, SIZE);
    int lit = 0;
    // The window takes in the text, which starts at (2,50). One channel is enough because the text
    // is white, and the count of lit pixels keeps two blank pictures from passing as equal.
    for (int y = 50; y < 62; ++y) {
        for (int x = 0; x < 14; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * SIZE + x) * 4;
            EXPECT_NEAR(painted[at], m_pixels[at], 3) << x << "," << y;
            lit += m_pixels[at] > 128;
        }
    }
    EXPECT_GT(lit, 10);
}

TEST_F(DrawTest, TheStatisticsOverlayCountsAndCanBeSwitched) {
    addSprite(m_engine->root(), "red", 40, 40);
    draw();
    EXPECT_TRUE(near(pixel(2, 4), BLACK));
    m_engine->setStatsVisible(true);
    draw();
    EXPECT_EQ(m_engine->stats().drawCalls, 1);  // the overlay is not counted
    int lit = 0;
    // The red square covers 38..42 both ways, so bright pixels in these top 16 rows come from the
    // overlay.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 40; ++x) lit += pixel(x, y)[0] > 100;
    }
    EXPECT_GT(lit, 20);
}

TEST_F(DrawTest, APageFilledLaterDrawsNothingUntilItsBitmapArrives) {
    // An empty page already has its name, so it can be cut and given to sprites before it has
    // pixels. The region is found under the page's name, an underscore and its own name.
    TexturePtr later = m_engine->textures().makeEmpty("later.png");
    TexturePtr part = m_engine->textures().cut("later.png", {"half", {0, 0, 4, 8}, {}, false});
    addSprite(m_engine->root(), "later.png", 16, 16);
    addSprite(m_engine->root(), "later.png_half", 40, 16);
    draw();
    EXPECT_TRUE(near(pixel(16, 16), BLACK));
    runtime::Bitmap bitmap = solidBitmap(8, 8, RED);
    fill(bitmap, 0, 0, 4, 8, GREEN);
    later->setBitmap(std::move(bitmap));
    draw();
    // The 8 x 8 page covers 12..20, and 17 is in its right half, which stayed red. The region is 4
    // wide and covers 38..42; x 43 would be red if its sprite showed the whole page.
    EXPECT_TRUE(near(pixel(17, 16), RED));
    EXPECT_TRUE(near(pixel(40, 16), GREEN));  // the region cut before the pixels came is right too
    EXPECT_TRUE(near(pixel(43, 16), BLACK));
}

TEST_F(DrawTest, ALostContextIsMadeAgainFromTheKeptPictures) {
    int lost = 0, restored = 0;
    struct Counter {
        int* count;
        void hit() { ++*count; }
    } onLost{&lost}, onRestored{&restored};
    m_engine->signalOnContextLost.add(&onLost, &Counter::hit);
    m_engine->signalOnContextRestored.add(&onRestored, &Counter::hit);
    // The filter makes the test cover programs as well as textures: grey 76 after the loss needs
    // the filter's program built anew.
    addSprite(m_engine->root(), "red", 16, 16).setFilter(std::make_shared<DesaturateFilter>());
    addSprite(m_engine->root(), "blue", 40, 16);
    // A page that lets go of its pixels once on the GPU, and decodes them again when asked.
    int reloads = 0;
    const TexturePtr light = m_engine->textures().makeFromBitmap("light", solidBitmap(4, 4, WHITE));
    light->setReload([&reloads] {
        ++reloads;
        return std::make_shared<const runtime::Bitmap>(solidBitmap(4, 4, WHITE));
    });
    addSprite(m_engine->root(), "light", 56, 16);
    runtime::DisplayList list;
    list.add({runtime::iDisplayList::Item::Kind::Box, 0, 50, 10, 10, 0xFF00FF00, "", 12});
    m_engine->setDisplayList(&list);
    draw();
    EXPECT_TRUE(near(pixel(56, 16), WHITE));
    draw();
    EXPECT_EQ(reloads, 0) << "on the GPU, nothing more is asked";

    m_stage.signalOnContextLost.dispatch();
    EXPECT_TRUE(m_engine->contextLost());
    // A brand-new context holds none of the old GPU objects.
    m_gl.reset();
    m_gl = support::GlTestContext::create(SIZE, SIZE);
    ASSERT_TRUE(m_gl);
    m_engine->frame(16);  // draws nothing while lost
    // A page may be made while there is no context; its pixels go up once the context is back, as
    // the white at (32,40) shows.
    m_engine->textures().makeFromBitmap("made-while-lost", solidBitmap(4, 4, WHITE));
    addSprite(m_engine->root(), "made-while-lost", 32, 40);
    m_stage.signalOnContextRestored.dispatch();
    EXPECT_TRUE(m_engine->running());
    draw();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(near(pixel(16, 16), {76, 76, 76}));
    EXPECT_TRUE(near(pixel(40, 16), BLUE));
    EXPECT_TRUE(near(pixel(32, 40), WHITE));
    EXPECT_TRUE(near(pixel(5, 55), GREEN));
    EXPECT_TRUE(near(pixel(56, 16), WHITE));
    EXPECT_EQ(reloads, 1);
}

// This needs no GL context, so it does without the fixture and runs even where the other tests are
// skipped. The listener is attached before start(), and the message arrives with the first
// frame().
TEST(EngineStart, ReportsFailureWithAMessageWithoutGraphics) {
    TestStage stage;
    stage.graphics = false;
    Engine engine;
    std::string message;
    struct Listener {
        std::string* out;
        void failed(const std::string& p_message) { *out = p_message; }
    } listener{&message};
    engine.signalOnFailed.add(&listener, &Listener::failed);
    engine.start(stage, {0, 0, 64, 64});
    EXPECT_TRUE(message.empty());  // reported on the next frame, not inside start()
    engine.frame(16);
    EXPECT_EQ(engine.state(), Engine::State::Failed);
    EXPECT_NE(message.find("GPU"), std::string::npos);
}

}  // namespace
}  // namespace ostrel::testing
