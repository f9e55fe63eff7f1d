// A started engine on an off-screen GL surface, with one camera that maps one
// world unit to one pixel, and the means to make pictures and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "base/Object.h"
#include "ostrel/Engine.h"
#include "ostrel/Sprite.h"
#include "support/GlTestContext.h"

namespace ostrel::testing {

class TestStage : public runtime::iStage {
public:
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    double contentScale() const override { return 1; }
    bool hasGraphics() const override { return graphics; }
    void present() override {}
    int m_width = 64, m_height = 64;
    bool graphics = true;
};

using Rgba = std::array<int, 4>;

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
        m_engine->frame(0);
        ASSERT_TRUE(m_engine->running()) << m_engine->failure();
        m_cameraNode = m_engine->root().addChild(Node::create());
        m_camera = m_cameraNode->addComponent<Camera>(1u, double(SIZE), double(SIZE));
    }

    void TearDown() override {
        m_engine.reset();
        base::Reaper::collect();
    }

    Node& add(Node& p_parent, double p_x, double p_y) {
        Node* node = p_parent.addChild(Node::create());
        node->setPosition(p_x, p_y);
        return *node;
    }
    Sprite& addSprite(Node& p_parent, const std::string& p_texture, double p_x, double p_y) {
        Node& node = add(p_parent, p_x, p_y);
        return *node.addComponent<Sprite>(m_engine->textures().get(p_texture));
    }

    void draw() {
        m_engine->frame(16);
        m_pixels = m_gl->readPixels();
    }
    Rgba pixel(int p_x, int p_y) const {
        const std::size_t at = (static_cast<std::size_t>(p_y) * SIZE + p_x) * 4;
        return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]};
    }
    // Colour channels within a small tolerance (software rasterisers round differently).
    static ::testing::AssertionResult near(const Rgba& p_actual, const Rgba& p_expected, int p_tolerance = 3) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(p_actual[c] - p_expected[c]) > p_tolerance) {
                return ::testing::AssertionFailure()
                       << "got (" << p_actual[0] << ", " << p_actual[1] << ", " << p_actual[2] << ") wanted ("
                       << p_expected[0] << ", " << p_expected[1] << ", " << p_expected[2] << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }

    TestStage m_stage;
    std::unique_ptr<support::GlTestContext> m_gl;
    std::unique_ptr<Engine> m_engine;
    Node* m_cameraNode = nullptr;
    Camera* m_camera = nullptr;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace ostrel::testing
