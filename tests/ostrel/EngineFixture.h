// A started engine on an off-screen GL surface, with one camera that maps one
// world unit to one pixel, and the means to make pictures and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "base/Object.h"
#include "ostrel/Engine.h"
#include "ostrel/Sprite.h"
#include "support/GlTestContext.h"
#include "support/Pixels.h"

namespace ostrel::testing {

// The fields are the switches: a test sets them and the engine sees their values through the
// overrides. The scale is fixed at 1 and the default size matches EngineTest::SIZE, so a stage
// unit is one surface pixel.
class TestStage : public runtime::iStage {
public:
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    double contentScale() const override { return 1; }
    bool hasGraphics() const override { return graphics; }
    void present() override {}
    // Reading clears the flag, so one loss is reported once: true, then false until a test sets it
    // again.
    bool takePictureLost() override { return std::exchange(pictureLost, false); }
    void keepPicture() override { ++kept; }
    bool picturePreserved() const override { return preserved; }
    int offsetX() const override { return originX; }
    int offsetY() const override { return originY; }
    int m_width = 64, m_height = 64;
    bool pictureLost = false;
    bool preserved = false;  // the test surface keeps its picture either way
    int kept = 0;            // frames that drew nothing new
    int originX = 0, originY = 0;
    bool graphics = true;
};

using Rgba = support::Rgba;

// Appends four bytes for each pixel and copies the colour as it is, not multiplied by alpha.
// Channels must lie in 0..255, because the cast keeps just the low byte.
inline runtime::Bitmap solidBitmap(int p_width, int p_height, Rgba p_colour) {
    runtime::Bitmap bitmap{p_width, p_height, {}};
    for (int i = 0; i < p_width * p_height; ++i) {
        for (int c = 0; c < 4; ++c) bitmap.rgba.push_back(static_cast<std::uint8_t>(p_colour[c]));
    }
    return bitmap;
}

// Paints a rectangle of a bitmap.
inline void fill(runtime::Bitmap& p_bitmap, int p_x, int p_y, int p_w, int p_h, Rgba p_colour) {
    for (int y = p_y; y < p_y + p_h; ++y) {
        for (int x = p_x; x < p_x + p_w; ++x) {
            for (int c = 0; c < 4; ++c) {
                // On a page 16 wide, (0,8) starts at byte (8 * 16 + 0) * 4 = 512. The position is
                // not checked, so the rectangle must lie inside the bitmap.
                p_bitmap.rgba[(static_cast<std::size_t>(y) * p_bitmap.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(p_colour[c]);
            }
        }
    }
}

class EngineTest : public ::testing::Test {
protected:
    static constexpr int SIZE = 64;

    void SetUp() override {
        m_gl = support::GlTestContext::create(SIZE, SIZE);
        if (!m_gl) GTEST_SKIP() << "no off-screen GL context on this machine";
        m_engine = std::make_unique<Engine>();
        m_engine->start(m_stage, {0, 0, SIZE, SIZE});
        // A failed start is reported on the next frame, so one frame runs before the state is
        // checked.
        m_engine->frame(0);
        ASSERT_TRUE(m_engine->running()) << m_engine->failure();
        m_cameraNode = m_engine->root().addChild(Node::create());
        m_camera = m_cameraNode->addComponent<Camera>(1u, double(SIZE), double(SIZE));
    }

    void TearDown() override {
        // The engine goes while m_gl still holds the context it drew with. After a skipped SetUp()
        // it is null and the reset does nothing.
        m_engine.reset();
        base::Reaper::collect();
    }

    // The parent owns the new node, so the reference is good as long as the tree holds it.
    Node& add(Node& p_parent, double p_x, double p_y) {
        Node* node = p_parent.addChild(Node::create());
        node->setPosition(p_x, p_y);
        return *node;
    }
    // The position is the picture's centre: 4 pixels wide at x 10 covers 8..12. The texture is
    // looked up here, so it must have been made before.
    Sprite& addSprite(Node& p_parent, const std::string& p_texture, double p_x, double p_y) {
        Node& node = add(p_parent, p_x, p_y);
        return *node.addComponent<Sprite>(m_engine->textures().get(p_texture));
    }

    // The copy taken here is what pixel() reads; before the first draw() it is empty.
    void draw() {
        m_engine->frame(16);
        m_pixels = m_gl->readPixels();
    }
    Rgba pixel(int p_x, int p_y) const { return support::pixelAt(m_pixels, SIZE, p_x, p_y); }
    // The tolerance absorbs rounding in blending, such as 63.75 stored as 64.
    static ::testing::AssertionResult near(const Rgba& p_actual, const Rgba& p_expected, int p_tolerance = 3) {
        return support::nearColour(p_actual, p_expected, p_tolerance);
    }

    TestStage m_stage;
    std::unique_ptr<support::GlTestContext> m_gl;
    std::unique_ptr<Engine> m_engine;
    Node* m_cameraNode = nullptr;
    Camera* m_camera = nullptr;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace ostrel::testing
