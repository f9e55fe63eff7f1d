// A frame redraws only where its quads changed: the picture must be the one a
// whole redraw makes, pixel for pixel, whatever changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "EngineFixture.h"
#include "ostrel/FlatColourFilter.h"
#include "ostrel/FrameAnimation.h"
#include "ostrel/KeptFrame.h"
#include "ostrel/Text.h"
#include "runtime/DisplayList.h"

namespace ostrel::testing {
namespace {

constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255},
    CLEAR{0, 0, 0, 0};

// Glyphs are solid blocks of the font page.
constexpr const char* FONT = R"(<font><common lineHeight="10" base="8"/><chars>
  <char id="65" x="0" y="0" width="4" height="6" xoffset="0" yoffset="2" xadvance="5"/>
  <char id="66" x="4" y="0" width="3" height="5" xoffset="1" yoffset="3" xadvance="5"/>
</chars></font>)";

// A still scene of soft-edged, turned, see-through pictures over a patterned
// background, so that a pixel wrongly kept or wrongly redrawn shows.
struct Scene {
    Node* root = nullptr;
    Sprite* turned = nullptr;
    Sprite* faded = nullptr;
    Sprite* tinted = nullptr;
    FrameAnimation* clip = nullptr;
    Text* label = nullptr;
    Node* doomed = nullptr;
    std::shared_ptr<FlatColourFilter> flat;
};

class RedrawTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped()) return;
        m_engine->setRedraw(Engine::Redraw::Changed);
        runtime::Bitmap pattern = solidBitmap(SIZE, SIZE, {40, 60, 80, 255});
        for (int i = 0; i < SIZE; i += 8) fill(pattern, i, 0, 3, SIZE, {200, 150, 90, 255});
        ASSERT_TRUE(m_engine->textures().makeFromBitmap("pattern", std::move(pattern)));
        runtime::Bitmap blob = solidBitmap(8, 8, CLEAR);
        fill(blob, 1, 1, 6, 6, {250, 250, 250, 200});
        fill(blob, 3, 3, 2, 2, RED);
        ASSERT_TRUE(m_engine->textures().makeFromBitmap("blob", std::move(blob)));
        ASSERT_TRUE(m_engine->textures().makeFromBitmap("red", solidBitmap(6, 6, RED)));
        ASSERT_TRUE(m_engine->textures().makeFromBitmap("green", solidBitmap(6, 6, GREEN)));
        ASSERT_TRUE(m_engine->textures().makeFromBitmap("page", solidBitmap(5, 5, BLUE)));
        std::string error;
        m_font = BitmapFont::parse(FONT, m_engine->textures().makeFromBitmap("font", solidBitmap(8, 6, WHITE)), &error,
                                   &m_engine->textures());
        ASSERT_TRUE(m_font) << error;
    }

    Scene build() {
        Scene s;
        s.root = &add(m_engine->root(), 0, 0);
        addSprite(*s.root, "pattern", 32, 32);
        s.turned = &addSprite(*s.root, "blob", 12.3, 14.6);
        s.turned->node()->setRotation(0.4);
        s.turned->node()->setScale(1.7, 1.3);
        s.faded = &addSprite(*s.root, "blob", 45, 12);
        s.faded->node()->setAlpha(0.8);
        s.tinted = &addSprite(*s.root, "page", 50, 50);
        s.flat = std::make_shared<FlatColourFilter>(0.2, 0.9, 0.4);
        addSprite(*s.root, "blob", 20, 48).setFilter(s.flat);
        Node& clipNode = add(*s.root, 8, 50);
        clipNode.addComponent<Sprite>();
        s.clip = clipNode.addComponent<FrameAnimation>(
            std::vector<TexturePtr>{m_engine->textures().get("red"), m_engine->textures().get("green")});
        s.clip->gotoFrame(0);
        s.clip->stop();
        s.label = add(*s.root, 30, 30).addComponent<Text>(m_font);
        s.label->setText("AB");
        s.doomed = &add(*s.root, 34, 44);
        s.doomed->addComponent<Sprite>(m_engine->textures().get("blob"));
        s.doomed->setScale(2, 2);
        return s;
    }

    // Draws a frame as the game does and checks it against a whole redraw;
    // gives the pixels the first drawing shaded and the area it redrew.
    std::pair<long long, long long> drawCheckedAgainstWhole() {
        draw();
        long long redrawn = 0;
        for (const PixelRect& r : m_engine->lastRedrawn()) redrawn += static_cast<long long>(r.width) * r.height;
        const long long shaded = m_engine->stats().pixelsDrawn;
        const std::vector<std::uint8_t> partly = m_pixels;
        m_engine->redrawAll();
        draw();
        EXPECT_EQ(partly, m_pixels);
        return {shaded, redrawn};
    }

    // Ends a scene and lets go of every kept picture, as a whole redraw does.
    void endScene(Node& p_root) {
        p_root.destroy();
        base::Reaper::collect();
        m_engine->setRedraw(Engine::Redraw::Whole);
        draw();
        m_engine->setRedraw(Engine::Redraw::Changed);
    }

    std::shared_ptr<BitmapFont> m_font;
};

TEST_F(RedrawTest, APartlyRedrawnFrameIsTheWholeRedrawPixelForPixel) {
    runtime::DisplayList overlay;
    m_engine->setDisplayList(&overlay);
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
        bool partly;  // whether the change is small enough to redraw only in part
    };
    const Case cases[] = {
        {"a moved sprite", [](Scene& s) { s.turned->node()->setPosition(15.7, 17.1); }, true},
        {"a tweened alpha", [](Scene& s) { s.faded->node()->setAlpha(0.35); }, true},
        {"a clip frame", [](Scene& s) { s.clip->gotoFrame(1); }, true},
        {"a text change", [](Scene& s) { s.label->setText("ABA"); }, true},
        {"a node removed", [](Scene& s) { s.doomed->destroy(); }, true},
        {"a popup opened",
         [this](Scene& s) {
             Node& popup = add(*s.root, 28, 26);
             popup.setMaskRect(PixelRect{20, 20, 18, 14});
             popup.addComponent<Sprite>(m_engine->textures().get("blob"))->node()->setScale(3, 3);
             popup.setAlpha(0.7);
         },
         true},
        {"a page given new pixels",
         [this](Scene&) { m_engine->textures().get("page")->setBitmap(solidBitmap(5, 5, GREEN)); }, true},
        {"a filter's colour", [](Scene& s) { s.flat->blue = 0.9; }, true},
        {"an overlay text",
         [&overlay](Scene&) {
             overlay.add({runtime::iDisplayList::Item::Kind::Text, 2, 2, 0, 0, 0xFFFFFF00, "Hi", 12});
         },
         true},
        {"the whole scene turned", [](Scene& s) { s.root->setRotation(0.01); }, false},
    };
    // The last picture copied back from a texture, and kept where it was drawn.
    for (const bool inPlace : {false, true}) {
        m_stage.preserved = inPlace;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.change << (inPlace ? ", in place" : ", copied back"));
            overlay.clear();
            Scene scene = build();
            m_engine->textures().get("page")->setBitmap(solidBitmap(5, 5, BLUE));
            m_engine->redrawAll();
            draw();
            const std::vector<std::uint8_t> before = m_pixels;
            c.apply(scene);
            draw();
            const std::vector<std::uint8_t> partly = m_pixels;
            long long redrawn = 0;
            for (const PixelRect& r : m_engine->lastRedrawn()) redrawn += static_cast<long long>(r.width) * r.height;
            EXPECT_GT(redrawn, 0);
            if (c.partly) {
                EXPECT_LT(redrawn, SIZE * SIZE / 2);
            }
            EXPECT_NE(partly, before) << "the change shows";
            m_engine->redrawAll();
            draw();
            EXPECT_EQ(partly, m_pixels);
            scene.root->destroy();
            base::Reaper::collect();
        }
    }
}

// A changed rectangle is drawn with the frame's runs scissored to it; a run
// none of whose quads comes near it would shade nothing there and is not sent.
TEST_F(RedrawTest, AChangedPlaceSendsOnlyTheRunsThatReachIt) {
    ASSERT_TRUE(m_engine->textures().makeFromBitmap("far", solidBitmap(4, 4, GREEN)));
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "copied back");
        m_stage.preserved = inPlace;
        // What the clip's second and third frames send, with or without a
        // picture of a page of its own drawn last, in the far corner.
        const auto sent = [this](bool p_far) {
            Scene scene = build();
            if (p_far) addSprite(*scene.root, "far", 60, 4);
            m_engine->redrawAll();
            draw();
            std::vector<long long> drawn;
            for (const int frame : {1, 0}) {
                scene.clip->gotoFrame(frame);
                const auto [shaded, redrawn] = drawCheckedAgainstWhole();
                EXPECT_GT(redrawn, 0);
                EXPECT_LT(redrawn, SIZE * SIZE / 4);
                scene.clip->gotoFrame(1 - frame);
                draw();
                scene.clip->gotoFrame(frame);
                draw();
                drawn.push_back(m_engine->stats().drawsSent);
            }
            endScene(*scene.root);
            return drawn;
        };
        const std::vector<long long> without = sent(false);
        EXPECT_GT(without[0], 0);
        EXPECT_EQ(sent(true), without);
    }
}

// A picture with a wide clear margin changes no pixel there: a change of it
// redraws only around what shows of it, turned and scaled too. A
// premultiplied page whose clear texels still carry colour adds that colour
// everywhere its quad lies, and the whole quad is redrawn.
TEST_F(RedrawTest, AChangeOfAPictureRedrawsOnlyAroundWhatShowsOfIt) {
    constexpr int SIDE = 40;
    runtime::Bitmap dot = solidBitmap(SIDE, SIDE, CLEAR);
    fill(dot, 18, 17, 4, 5, {250, 200, 30, 255});
    fill(dot, 22, 19, 1, 1, {250, 200, 30, 90});
    ASSERT_TRUE(m_engine->textures().makeFromBitmap("dot", std::move(dot)));
    runtime::Bitmap tinted = solidBitmap(SIDE, SIDE, {20, 0, 0, 0});
    fill(tinted, 18, 17, 4, 5, {250, 200, 30, 255});
    ASSERT_TRUE(m_engine->textures().makeFromBitmap("tinted", std::move(tinted)));
    m_engine->textures().get("tinted")->setPremultiplied(true);
    struct Case {
        const char* texture;
        double rotation, scale;
        long long most;  // the most pixels redrawn a frame; -1: all of the quad
    };
    const Case cases[] = {
        // What shows and a pixel round it, moved, drawn from a clear 8 pixels wider.
        {"dot", 0, 1, 28 * 28},
        {"dot", 0.5, 1.4, 36 * 36},
        {"tinted", 0, 1, -1},
    };
    for (const bool inPlace : {false, true}) {
        m_stage.preserved = inPlace;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << c.texture << " turned " << c.rotation << (inPlace ? ", in place" : ", copied back"));
            Node& root = add(m_engine->root(), 0, 0);
            addSprite(root, "pattern", 32, 32);
            Sprite& moving = addSprite(root, c.texture, 30.5, 31.5);
            moving.node()->setRotation(c.rotation);
            moving.node()->setScale(c.scale, c.scale);
            m_engine->redrawAll();
            draw();
            long long most = 0;
            for (int frame = 1; frame <= 5; ++frame) {
                SCOPED_TRACE(frame);
                moving.node()->setPosition(30.5 + 0.3 * frame, 31.5 - 0.2 * (frame % 3));
                moving.node()->setScale(c.scale + 0.02 * (frame % 2), c.scale);
                most = std::max(most, drawCheckedAgainstWhole().second);
            }
            endScene(root);
            if (c.most < 0) {
                EXPECT_GE(most, SIDE * SIDE);
            } else {
                EXPECT_GT(most, 0);
                EXPECT_LE(most, c.most);
            }
        }
    }
}

// Where one picture changes from frame to frame, a picture of the still ones
// beneath it is kept and put back, and only the rest is drawn over it. Every
// such frame must be the whole redraw to the pixel: whichever layer moves,
// when a still layer changes after all, and after the surface took a new size
// or a new place in the window.
TEST_F(RedrawTest, AChangeOverKeptStillLayersIsTheWholeRedrawPixelForPixel) {
    struct Layers {
        Sprite* floor;    // large, beneath everything but the background
        Sprite* spot;     // small, just beneath the patient
        Sprite* patient;  // the picture that usually moves
    };
    const auto breathe = [](const Layers& p_l, int p_frame) {
        const double scale = 1.5 + 0.1 * (p_frame % 4);
        p_l.patient->node()->setScale(scale, scale * 1.1);
    };
    struct Case {
        const char* change;
        std::function<void(const Layers&, int)> step;  // before each frame
    };
    const Case cases[] = {
        {"a picture breathing between still ones", breathe},
        {"the lowest picture fading under still ones",
         [](const Layers& p_l, int p_frame) { p_l.floor->node()->setAlpha(0.9 - 0.08 * p_frame); }},
        {"a still picture beneath changing once",
         [&](const Layers& p_l, int p_frame) {
             breathe(p_l, p_frame);
             if (p_frame == 4) p_l.spot->node()->setAlpha(0.5);
         }},
        {"a new size",
         [&](const Layers& p_l, int p_frame) {
             breathe(p_l, p_frame);
             if (p_frame == 4) m_engine->resize({0, 0, SIZE - 8, SIZE - 8});
         }},
        {"a new place in the window",
         [&](const Layers& p_l, int p_frame) {
             breathe(p_l, p_frame);
             if (p_frame == 4) m_stage.originX = 3, m_stage.originY = 5;
         }},
    };
    for (const bool inPlace : {false, true}) {
        m_stage.preserved = inPlace;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.change << (inPlace ? ", in place" : ", copied back"));
            m_stage.originX = m_stage.originY = 0;
            m_engine->resize({0, 0, SIZE, SIZE});
            Node& root = add(m_engine->root(), 0, 0);
            addSprite(root, "pattern", 32, 32);
            Layers layers{};
            layers.floor = &addSprite(root, "blob", 30.5, 29.5);
            layers.floor->node()->setScale(4, 3.5);
            layers.floor->node()->setRotation(0.1);
            addSprite(root, "blob", 52, 12);
            layers.spot = &addSprite(root, "green", 31, 32);
            layers.patient = &addSprite(root, "blob", 31.5, 30.5);
            layers.patient->node()->setRotation(0.2);
            addSprite(root, "red", 33, 34).node()->setAlpha(0.6);  // a still picture over the patient
            m_engine->redrawAll();
            draw();
            int overStill = 0;
            for (int frame = 1; frame <= 8; ++frame) {
                SCOPED_TRACE(frame);
                c.step(layers, frame);
                draw();
                const std::vector<std::uint8_t> partly = m_pixels;
                overStill += m_engine->stats().overStill;
                m_engine->redrawAll();
                draw();
                EXPECT_EQ(partly, m_pixels);
            }
            EXPECT_GT(overStill, 0) << "the still layers were put back";
            root.destroy();
            base::Reaper::collect();
        }
    }
}

// A picture of the still layers kept while more of them moved (a floor that
// faded in under a breathing patient) is not put back once more of them stand
// still: the fuller picture is kept, and the frames after it draw no more than
// where the floor had always stood still.
TEST_F(RedrawTest, StillLayersThatStoppedMovingAreKeptInTheirPicture) {
    const auto run = [this](bool p_floorFadesFirst) {
        Node& root = add(m_engine->root(), 0, 0);
        addSprite(root, "pattern", 32, 32);
        Sprite& floor = addSprite(root, "blob", 30.5, 29.5);
        floor.node()->setScale(5, 4.5);
        addSprite(root, "green", 31, 32);
        Sprite& patient = addSprite(root, "blob", 31.5, 30.5);
        addSprite(root, "red", 33, 34).node()->setAlpha(0.6);
        m_engine->redrawAll();
        draw();
        long long lastDrawn = 0;
        for (int frame = 1; frame <= 8; ++frame) {
            SCOPED_TRACE(frame);
            if (p_floorFadesFirst && frame <= 3) floor.node()->setAlpha(0.9 - 0.1 * frame);
            const double scale = 1.5 + 0.1 * (frame % 4);
            patient.node()->setScale(scale, scale * 1.1);
            lastDrawn = drawCheckedAgainstWhole().first;
        }
        endScene(root);
        return lastDrawn;
    };
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "copied back");
        m_stage.preserved = inPlace;
        const long long alwaysStill = run(false);
        EXPECT_GT(alwaysStill, 0);
        EXPECT_EQ(run(true), alwaysStill);
    }
}

// A change beneath a picture that fills its pixels at full strength (a speech
// bubble over a swaying room) cannot show there: only what it leaves
// uncovered is drawn, and the picture is still the whole redraw's.
TEST_F(RedrawTest, AChangeUnderASolidPictureIsDrawnOnlyWhereItShows) {
    // A card of solid colour with a see-through rim, large enough to hide things.
    constexpr int CARD = 56;
    runtime::Bitmap card = solidBitmap(CARD, CARD, CLEAR);
    fill(card, 2, 2, CARD - 4, CARD - 4, {90, 200, 120, 255});
    ASSERT_TRUE(m_engine->textures().makeFromBitmap("card", std::move(card)));
    runtime::Bitmap veil = solidBitmap(CARD, CARD, {90, 200, 120, 254});
    ASSERT_TRUE(m_engine->textures().makeFromBitmap("veil", std::move(veil)));
    struct Case {
        const char* over;
        const char* texture;
        double y, scale, alpha;
        long long most;  // the most pixels redrawn a frame; -1: the whole breathing patient
    };
    // The patient, 8 pixels wide at twice its size and more.
    constexpr long long PATIENT = 16 * 16;
    const Case cases[] = {
        {"a solid card over all of it", "card", 32, 1.1, 1, 0},
        {"a solid card over its top half", "card", 8, 1.0, 1, 32 * 64},
        {"a card not quite opaque", "veil", 32, 1.1, 1, -1},
        {"a solid card faded a little", "card", 32, 1.1, 0.99, -1},
    };
    const auto breathe = [this](const Case* p_case) {
        Node& root = add(m_engine->root(), 0, 0);
        addSprite(root, "pattern", 32, 32);
        Sprite& patient = addSprite(root, "blob", 31.5, 30.5);
        patient.node()->setScale(2, 2);
        if (p_case != nullptr) {
            Sprite& over = addSprite(root, p_case->texture, 32, p_case->y);
            over.node()->setScale(p_case->scale, p_case->scale);
            over.node()->setAlpha(p_case->alpha);
        }
        m_engine->redrawAll();
        draw();
        long long most = 0;
        for (int frame = 1; frame <= 6; ++frame) {
            SCOPED_TRACE(frame);
            patient.node()->setScale(2 + 0.2 * (frame % 3), 2 + 0.15 * (frame % 4));
            most = std::max(most, drawCheckedAgainstWhole().second);
        }
        endScene(root);
        return most;
    };
    for (const bool inPlace : {false, true}) {
        m_stage.preserved = inPlace;
        const long long bare = breathe(nullptr);
        EXPECT_GE(bare, PATIENT);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.over << (inPlace ? ", in place" : ", copied back"));
            const long long most = breathe(&c);
            if (c.most < 0) {
                EXPECT_GE(most, PATIENT);
            } else {
                EXPECT_LE(most, c.most);
                EXPECT_LT(most, bare);
            }
        }
    }
}

TEST_F(RedrawTest, AStillFrameDrawsAndPresentsNothingUntilThePictureIsLost) {
    build();
    draw();
    const int kept = m_stage.kept;
    const std::vector<std::uint8_t> shown = m_pixels;
    draw();
    EXPECT_TRUE(m_engine->lastRedrawn().empty());
    EXPECT_EQ(m_stage.kept, kept + 1);
    // The window lost its picture: the kept one is shown again, not redrawn.
    m_stage.pictureLost = true;
    draw();
    EXPECT_TRUE(m_engine->lastRedrawn().empty());
    EXPECT_EQ(m_stage.kept, kept + 1);
    EXPECT_EQ(m_pixels, shown);
}

// A frame animation shows a new picture at its own rate (25 a second), not at
// every engine frame: the frames between its pictures look the same and draw
// and present nothing.
TEST_F(RedrawTest, AFrameAnimationRedrawsOnlyTheFramesThatShowItsNextPicture) {
    Scene scene = build();
    scene.clip->setRepeat(true);
    scene.clip->play();
    draw();
    int drawn = 0;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const std::size_t picture = scene.clip->currentFrame();
        const int kept = m_stage.kept;
        draw();  // 16 ms
        const bool changed = scene.clip->currentFrame() != picture;
        EXPECT_EQ(!m_engine->lastRedrawn().empty(), changed);
        EXPECT_EQ(m_stage.kept, changed ? kept : kept + 1);
        drawn += changed ? 1 : 0;
    }
    // 320 ms at 40 ms a picture.
    EXPECT_EQ(drawn, 8);
}

TEST_F(RedrawTest, ABufferThatKeepsItsPictureIsDrawnOverAndDrawnWholeOnceItLostIt) {
    m_stage.preserved = true;
    Scene scene = build();
    draw();
    const std::vector<PixelRect> whole{{0, 0, SIZE, SIZE}};
    scene.faded->node()->setAlpha(0.35);
    draw();
    ASSERT_EQ(m_engine->lastRedrawn().size(), 1U);
    EXPECT_LT(m_engine->lastRedrawn()[0].width, SIZE / 2);
    // What the buffer showed is gone (the window was covered): all of it again,
    // even with nothing changed.
    m_stage.pictureLost = true;
    draw();
    EXPECT_EQ(m_engine->lastRedrawn(), whole);
    draw();
    EXPECT_TRUE(m_engine->lastRedrawn().empty());
}

TEST_F(RedrawTest, ANewSizeOrARestoredContextRedrawsEverything) {
    build();
    draw();
    const std::vector<std::uint8_t> shown = m_pixels;
    const std::vector<PixelRect> whole{{0, 0, SIZE, SIZE}};
    m_engine->resize({0, 0, SIZE, SIZE});
    draw();
    EXPECT_EQ(m_engine->lastRedrawn(), whole);
    m_stage.signalOnContextLost.dispatch();
    m_stage.signalOnContextRestored.dispatch();
    draw();
    EXPECT_EQ(m_engine->lastRedrawn(), whole);
    EXPECT_EQ(m_pixels, shown);
}

// In a browser each question about the GPU's errors stalls the frame until the
// GPU has caught up, so a changing scene asks only until the GPU has once kept
// a picture, and again only after a new context.
TEST_F(RedrawTest, AChangingSceneAsksTheGpuOfItsErrorsOnlyUntilItKeptAPicture) {
    const Scene s = build();
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "copied back");
        m_stage.preserved = inPlace;
        m_stage.signalOnContextLost.dispatch();
        m_stage.signalOnContextRestored.dispatch();
        const long before = KeptFrame::gpuQuestions();
        int overStill = 0;
        long settled = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            s.turned->node()->setRotation(0.4 + 0.05 * frame);
            draw();
            overStill += m_engine->stats().overStill;
            if (frame == 2) settled = KeptFrame::gpuQuestions();
        }
        EXPECT_GT(settled, before) << "the first pictures kept were checked";
        EXPECT_EQ(KeptFrame::gpuQuestions(), settled) << "later frames asked the GPU";
        EXPECT_GT(overStill, 0) << "pictures were kept and put back all along";
    }
}

// A quad of p_width x p_height pixels on a surface of 400 x 400 (or p_surface
// on each side).
DrawRecord::Quad quadAt(double p_x, double p_y, float p_width, float p_height, float p_alpha = 1, int p_surface = 400) {
    DrawRecord::Quad quad;
    const float x[4] = {0, p_width, p_width, 0}, y[4] = {0, 0, p_height, p_height};
    for (int i = 0; i < 4; ++i) {
        quad.vertices[i] = {float(p_x) + x[i], float(p_y) + y[i], 0, 0, 1, 1, 1, p_alpha};
    }
    quad.pixels = DrawRecord::pixelsOf(quad.vertices, Affine{}, std::nullopt, p_surface, p_surface);
    quad.covered = quad.pixels;
    return quad;
}

// The quads of a grid are squares 4 pixels wide, set far apart.
DrawRecord::Quad squareAt(double p_x, double p_y, float p_alpha = 1) { return quadAt(p_x, p_y, 4, 4, p_alpha); }

TEST(DrawRecordTest, OnlyTheQuadsThatCameWentOrChangedAreRedrawn) {
    const auto grid = [] {
        std::vector<DrawRecord::Quad> quads;
        for (int i = 0; i < 60; ++i) quads.push_back(squareAt(20 + 40 * (i % 8), 20 + 40 * (i / 8)));
        return quads;
    };
    const PixelRect at30 = squareAt(20 + 40 * 6, 20 + 40 * 3).pixels;
    const PixelRect elsewhere = squareAt(301.5, 381.5).pixels;
    struct Case {
        const char* change;
        std::function<void(std::vector<DrawRecord::Quad>&)> apply;
        std::vector<PixelRect> redrawn;
    };
    const Case cases[] = {
        {"nothing", [](auto&) {}, {}},
        {"one more in the middle", [](auto& q) { q.insert(q.begin() + 30, squareAt(301.5, 381.5)); }, {elsewhere}},
        {"one gone from the middle", [](auto& q) { q.erase(q.begin() + 30); }, {at30}},
        {"three more at the start", [](auto& q) { q.insert(q.begin(), 3, squareAt(301.5, 381.5)); }, {elsewhere}},
        {"one faded", [](auto& q) { q[30].vertices[2].a = 0.5f; }, {at30}},
        {"one moved", [](auto& q) { q[30] = squareAt(301.5, 381.5); }, {at30, elsewhere}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        DrawRecord before, after;
        for (auto& quad : grid()) before.add(quad);
        std::vector<DrawRecord::Quad> quads = grid();
        c.apply(quads);
        for (auto& quad : quads) after.add(quad);
        EXPECT_EQ(after.changesSince(before, 400, 400), c.redrawn);
    }
}

// Each rectangle is one more pass over all of the frame's quads: two changed
// places become one rectangle only where the pixels between them cost less
// than that pass, and every changed pixel stays inside a rectangle.
TEST(DrawRecordTest, ChangedPlacesAreJoinedOnlyWhereOneRectangleCostsLess) {
    const auto pixels = [](const std::vector<DrawRecord::Quad>& p_quads) {
        std::vector<PixelRect> boxes;
        for (const auto& quad : p_quads) boxes.push_back(quad.pixels);
        return boxes;
    };
    const auto joined = [](const std::vector<PixelRect>& p_boxes) {
        PixelRect all = p_boxes.front();
        for (const PixelRect& box : p_boxes) {
            const int right = std::max(all.x + all.width, box.x + box.width);
            const int bottom = std::max(all.y + all.height, box.y + box.height);
            all.x = std::min(all.x, box.x);
            all.y = std::min(all.y, box.y);
            all.width = right - all.x;
            all.height = bottom - all.y;
        }
        return std::vector<PixelRect>{all};
    };
    struct Case {
        const char* places;
        std::vector<DrawRecord::Quad> quads;  // each one new in the frame
        bool oneRectangle;
    };
    std::vector<DrawRecord::Quad> scattered;
    // Far enough apart along a diagonal that no two are worth joining.
    constexpr int SCATTERED_SURFACE = 60 * (int(DrawRecord::MAX_RECTS) + 1);
    for (int i = 0; i <= int(DrawRecord::MAX_RECTS); ++i) {
        scattered.push_back(quadAt(10 + 55 * i, 10 + 55 * i, 20, 20, 1, SCATTERED_SURFACE));
    }
    const Case cases[] = {
        {"side by side", {quadAt(100, 100, 60, 40), quadAt(164, 100, 60, 40)}, true},
        {"one inside the other", {quadAt(100, 100, 120, 120), quadAt(130, 130, 20, 20)}, true},
        // A strip along the top and one down the side, a few pixels apart:
        // their common rectangle would be mostly pixels that did not change.
        {"a wide strip and a tall strip", {quadAt(20, 20, 300, 40), quadAt(20, 66, 40, 300)}, false},
        {"far apart", {squareAt(20, 20), squareAt(380, 380)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        DrawRecord before, after;
        for (const auto& quad : c.quads) after.add(quad);
        const std::vector<PixelRect> rects = after.changesSince(before, 400, 400);
        EXPECT_EQ(rects, c.oneRectangle ? joined(pixels(c.quads)) : pixels(c.quads));
    }
    // More places than passes: joined down to the most passes a frame takes,
    // still holding every changed pixel.
    DrawRecord before, after;
    for (const auto& quad : scattered) after.add(quad);
    const std::vector<PixelRect> rects = after.changesSince(before, SCATTERED_SURFACE, SCATTERED_SURFACE);
    EXPECT_EQ(rects.size(), DrawRecord::MAX_RECTS);
    for (const PixelRect& box : pixels(scattered)) {
        EXPECT_TRUE(
            std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return r.intersect(box) == box; }))
            << box.x << ", " << box.y;
    }
}

// A whole redraw shades every quad once; rectangles shade each quad's part in
// them. Changed places that together cover much of a layered surface are still
// drawn as rectangles where those shade fewer pixels, and as the whole once
// they do not.
TEST(DrawRecordTest, ManyChangedPlacesAreDrawnWholeOnlyWhereThatShadesFewerPixels) {
    struct Case {
        const char* scene;
        int layers;                             // still pictures over the whole surface, beneath the changes
        std::vector<DrawRecord::Quad> changed;  // each one new in the frame, over the layers
        bool whole;
    };
    const Case cases[] = {
        {"two thirds of a room under three layers", 3, {quadAt(0, 0, 400, 130), quadAt(0, 135, 400, 130)}, false},
        {"two thirds of a bare surface", 0, {quadAt(0, 0, 400, 130), quadAt(0, 135, 400, 130)}, false},
        {"all of a room under three layers", 3, {quadAt(0, 0, 400, 400)}, true},
        {"a corner of a room under three layers", 3, {squareAt(20, 20)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        DrawRecord before, after;
        for (int i = 0; i < c.layers; ++i) {
            before.add(quadAt(0, 0, 400, 400, 0.5f));
            after.add(quadAt(0, 0, 400, 400, 0.5f));
        }
        for (const auto& quad : c.changed) after.add(quad);
        const std::vector<PixelRect> rects = after.changesSince(before, 400, 400);
        ASSERT_FALSE(rects.empty());
        const std::vector<PixelRect> whole{{0, 0, 400, 400}};
        EXPECT_EQ(rects == whole, c.whole);
        for (const auto& quad : c.changed) {
            EXPECT_TRUE(std::any_of(rects.begin(), rects.end(),
                                    [&](const PixelRect& r) { return r.intersect(quad.pixels) == quad.pixels; }));
        }
    }
}

// A change that a solid picture drawn the same in both frames covers in part
// is redrawn only around that picture, in pieces (the band above it and the
// strip beside it), unless the pixels saved are fewer than a pass costs.
TEST(DrawRecordTest, AChangePartlyUnderASolidPictureIsRedrawnOnlyAroundIt) {
    const DrawRecord::Quad changing = quadAt(100, 100, 200, 200);
    struct Case {
        const char* cover;
        PixelRect solid;
        bool solidMoves;  // the solid picture changes too
        bool cut;         // its pixels are left out
    };
    const Case cases[] = {
        {"its middle", {150, 150, 100, 100}, false, true},
        {"a corner", {60, 60, 140, 140}, false, true},
        {"its middle, but the covering picture moves", {150, 150, 100, 100}, true, false},
        {"a speck of its middle, fewer pixels than a pass", {195, 195, 10, 10}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover);
        DrawRecord::Quad over =
            quadAt(c.solid.x - 2, c.solid.y - 2, float(c.solid.width + 4), float(c.solid.height + 4));
        over.solid = c.solid;
        DrawRecord before, after;
        DrawRecord::Quad faded = changing;
        faded.vertices[0].a = 0.5f;
        before.add(changing);
        after.add(faded);
        before.add(over);
        if (c.solidMoves) over.vertices[0].x += 1;
        after.add(over);
        const std::vector<PixelRect> rects = after.changesSince(before, 400, 400);
        const auto redrawn = [&rects](int p_x, int p_y) {
            return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
                return !r.intersect({p_x, p_y, 1, 1}).empty();
            });
        };
        long long missed = 0, coveredDrawn = 0;
        const PixelRect& box = changing.pixels;
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                const bool covered = !c.solid.intersect({x, y, 1, 1}).empty();
                if (!covered && !redrawn(x, y)) ++missed;
                if (covered && redrawn(x, y)) ++coveredDrawn;
            }
        }
        EXPECT_EQ(missed, 0) << "every changed pixel that shows is redrawn";
        if (c.cut) {
            EXPECT_EQ(coveredDrawn, 0);
        } else {
            EXPECT_EQ(coveredDrawn, static_cast<long long>(c.solid.width) * c.solid.height);
        }
    }
}

}  // namespace
}  // namespace ostrel::testing
