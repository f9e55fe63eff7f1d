// The renderer and the GPU render system started on a virtual device with an
// off-screen GL surface, with a tiny atlas and a block font made here, the log
// collected, and the means to draw a frame and read its pixels.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/Debug.h"
#include "core/Renderer.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/render/RenderSystem.h"
#include "ostrel/BitmapFont.h"
#include "ostrel/Engine.h"
#include "ostrel/TextureStore.h"
#include "support/Pixels.h"
#include "support/VirtualDevice.h"

namespace rendertest {

using Rgba = support::Rgba;

// Lines the log printed, for tests that look for a message.
class LogCapture {
public:
    LogCapture() {
        core::Debug::reset();
        core::Debug::setOutput([this](const std::string& p_line) { lines.push_back(p_line); });
    }
    ~LogCapture() { core::Debug::reset(); }
    int count(const std::string& p_line) const {
        int n = 0;
        for (const auto& line : lines) n += line == p_line ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

inline runtime::Bitmap solid(int p_width, int p_height, Rgba p_colour) {
    runtime::Bitmap bitmap{p_width, p_height, {}};
    for (int i = 0; i < p_width * p_height; ++i) {
        for (int c : p_colour) bitmap.rgba.push_back(static_cast<std::uint8_t>(c));
    }
    return bitmap;
}

class RenderFixture : public ::testing::Test {
protected:
    // A stage of 320 x 568 pixels: one world unit of the main camera is one pixel.
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 568;

    void SetUp() override {
        core::Switches::reset();
        support::VirtualDevice::Options options;
        options.os = os;
        options.width = stageWidth;
        options.height = stageHeight;
        options.graphics = true;
        device = std::make_unique<support::VirtualDevice>(options);
        if (device->virtualStage().gl() == nullptr) GTEST_SKIP() << "no off-screen GL context on this machine";
        core::Session::init(device->system(), device->secureStore());
        renderer = base::makeOwned<core::Renderer>();
        renderer->init(device->stage(), device->system());
        renderSystem = base::makeOwned<core::RenderSystem>();
        renderSystem->init();
        renderer->s_onInitialized.add(this, &RenderFixture::onStarted);
        device->signalOnFrame.add(this, &RenderFixture::onFrame);
        device->signalOnFrameEnd.add(this, &RenderFixture::onFrameShown);
        renderer->initOstrel(device->stage());
        device->runFrames(1);
        ASSERT_TRUE(renderer->initialized());
        makeAtlasAndFont();
        log.lines.clear();
    }

    void TearDown() override {
        renderSystem = nullptr;
        renderer = nullptr;
        base::Reaper::collect();
        device.reset();
        core::Session::reset();
        core::Switches::reset();
    }

    void onStarted() { renderer->createBasicContainers(*renderSystem); }
    void onFrame(double p_ms) { renderer->frame(p_ms, m_draw); }
    void onFrameShown() { renderer->frameShown(); }

    ostrel::TextureStore& textures() { return renderer->getContext()->textures(); }

    // "tiny.png": four 4 x 4 regions, red, green, blue and white, in a row.
    void makeAtlasAndFont() {
        runtime::Bitmap page = solid(16, 4, {255, 0, 0, 255});
        const Rgba colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        for (int region = 0; region < 4; ++region) {
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    for (int c = 0; c < 4; ++c) {
                        page.rgba[(static_cast<std::size_t>(y) * 16 + region * 4 + x) * 4 + c] =
                            static_cast<std::uint8_t>(colours[region][c]);
                    }
                }
            }
        }
        ASSERT_TRUE(textures().makeFromBitmap("tiny.png", page));
        ASSERT_TRUE(textures().cutAtlas("tiny.png", R"(<TextureAtlas>
  <SubTexture name="red" x="0" y="0" width="4" height="4"/>
  <SubTexture name="green" x="4" y="0" width="4" height="4"/>
  <SubTexture name="blue" x="8" y="0" width="4" height="4"/>
  <SubTexture name="white" x="12" y="0" width="4" height="4"/>
</TextureAtlas>)"))
            << textures().lastError();
        // Every glyph is a solid 4 x 4 block on a line of 4, advance 5.
        ostrel::TexturePtr fontPage = textures().makeFromBitmap("blocks_font.png", solid(8, 4, {255, 255, 255, 255}));
        std::string error;
        auto font = ostrel::BitmapFont::parse(R"(<font><info face="blocks" size="4"/><common lineHeight="4" base="4"/>
<chars><char id="65" x="0" y="0" width="4" height="4" xoffset="0" yoffset="0" xadvance="5"/>
<char id="66" x="4" y="0" width="4" height="4" xoffset="0" yoffset="0" xadvance="5"/></chars></font>)",
                                              fontPage, &error);
        ASSERT_TRUE(font) << error;
        renderer->getContext()->registerFont("marvin_bold", font);
    }

    // Runs one frame that draws and reads the picture back.
    void draw() {
        m_draw = true;
        device->runFrames(1);
        m_draw = false;
        m_pixels = device->virtualStage().gl()->readPixels();
    }
    // In pixels of the whole surface (a resized window's, bars and all).
    Rgba pixel(int p_x, int p_y) const {
        return support::pixelAt(m_pixels, device->virtualStage().surfaceWidth(), p_x, p_y);
    }
    static ::testing::AssertionResult near(const Rgba& p_actual, const Rgba& p_expected, int p_tolerance = 3) {
        return support::nearColour(p_actual, p_expected, p_tolerance);
    }

    // A fixture may choose another stage or device in its constructor.
    runtime::OperatingSystem os = runtime::OperatingSystem::Desktop;
    int stageWidth = WIDTH;
    int stageHeight = HEIGHT;
    LogCapture log;
    std::unique_ptr<support::VirtualDevice> device;
    base::Owned<core::Renderer> renderer;
    base::Owned<core::RenderSystem> renderSystem;
    std::vector<std::uint8_t> m_pixels;
    bool m_draw = false;
};

}  // namespace rendertest
