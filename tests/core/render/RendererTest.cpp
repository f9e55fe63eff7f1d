// The renderer: the engine's start, the cameras and layers, input signals,
// resizes (also while the GPU context is lost) and the statistics overlay.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "core/render/dummy/DummyRenderSystem.h"
#include "core/render/ostrel/NodeHandle.h"
#include "ostrel/Camera.h"

namespace rendertest {
namespace {

// Starts the renderer on virtual devices and checks its cameras, layers, input signals, resizes
// and statistics overlay. Tests that need a GPU use the fixture, which has the renderer, atlas and
// layers ready before a test body runs. They change the stage, call onResize() themselves, since
// SetUp() connects only the frame signals, and then read back metrics or pixels. The plain tests
// build device, session and renderer on their own, because the fixture skips where there is no GL
// context. They let the renderer go before they reset the session.
class RendererTest : public RenderFixture {
protected:
    // Runs before SetUp(), which reads both sizes when it builds the device. At 360 x 640 one
    // world unit is 360 / 320 = 1.125 pixels, so a mix-up of units and pixels shows.
    RendererTest() {
        stageWidth = 360;
        stageHeight = 640;
    }
    const ostrel::Camera& camera(std::size_t p_index) { return *renderer->getContext()->cameras().at(p_index); }
    // The order is the drawing order: the index here is also the child index in the scene, and the
    // tests below rely on the overlay layers starting at 3.
    std::vector<core::iDisplayObject*> layers() const {
        return {renderer->gameContainer(),     renderer->guiContainer(),     renderer->uiContainer(),
                renderer->tutorialContainer(), renderer->effectsContainer(), renderer->loadingContainer()};
    }
};

// World height follows from the width: 640 / 1.125 = 568.9, cut to 568. The interface camera has a
// larger view of its own, so the same length looks smaller through it.
TEST_F(RendererTest, BuildsTwoCamerasAndSixLayersInDrawingOrder) {
    ASSERT_EQ(renderer->getContext()->cameras().size(), 2u);
    EXPECT_EQ(camera(0).mask(), core::Renderer::MAIN_CAMERA);
    EXPECT_EQ(camera(0).viewWidth(), 320);
    EXPECT_EQ(camera(0).viewHeight(), 568);
    EXPECT_EQ(camera(1).mask(), core::Renderer::UI_CAMERA);
    EXPECT_EQ(camera(1).viewWidth(), 407);
    EXPECT_EQ(camera(1).viewHeight(), 724);

    const std::vector<core::iDisplayObject*> all = layers();
    // The layers share one scene node under the context's root. The pointer is used again after
    // the reset below, which empties part of the scene but keeps the node.
    const ostrel::Node* scene = core::nodeOf(all[0])->parent();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->parent(), &renderer->getContext()->root());
    // Only the second layer, guiContainer, belongs to the interface camera's group; uiContainer is
    // drawn with the game in group 1.
    const std::uint32_t groups[] = {1, 2, 1, 1, 1, 1};
    // 640 / 360 gives the ratio 178, and the layers from the tutorial up are scaled by ratio /
    // 177, the inverse of guiScale.
    const double overlayScale = 178.0 / 177;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scene->childAt(i), core::nodeOf(all[i]));
        EXPECT_EQ(core::nodeOf(all[i])->cameraGroup(), groups[i]);
        EXPECT_DOUBLE_EQ(all[i]->scaleX(), i >= 3 ? overlayScale : 1);
    }
    const auto viewport = core::Renderer::getViewport();
    ASSERT_TRUE(viewport);
    EXPECT_DOUBLE_EQ(viewport->zoom, 1.125);

    // The reset takes away four of the six layers, and the effects layer moves up to index 0.
    // Building the containers again must fill the gap without doubling the two that stayed, hence
    // 6 and not 8.
    renderer->onBtnReset();
    EXPECT_EQ(scene->numChildren(), 2u);  // effects and loading stay
    EXPECT_EQ(scene->childAt(0), core::nodeOf(renderer->effectsContainer()));
    renderer->createBasicContainers(*renderSystem);
    EXPECT_EQ(scene->numChildren(), 6u);
}

TEST_F(RendererTest, PointerAndKeySignalsCarryWholePixelsAndCodes) {
    std::vector<std::string> heard;
    renderer->s_onMouseDown.add(this,
                                [&heard](int p_x, int p_y) { heard.push_back(fmt::format("down {} {}", p_x, p_y)); });
    renderer->s_onMouseMove.add(this,
                                [&heard](int p_x, int p_y) { heard.push_back(fmt::format("move {} {}", p_x, p_y)); });
    renderer->s_onMouseUp.add(this, [&heard](int p_x, int p_y) { heard.push_back(fmt::format("up {} {}", p_x, p_y)); });
    renderer->s_onKeyDown.add(this, [&heard](unsigned p_code) { heard.push_back(fmt::format("key down {}", p_code)); });
    renderer->s_onKeyUp.add(this, [&heard](unsigned p_code) { heard.push_back(fmt::format("key up {}", p_code)); });
    // Fractions are cut, not rounded: 10.9 becomes 10 and 40.99 becomes 40. The release is
    // reported at the last point of the drag.
    device->drag({{10.9, 20.2}, {30.5, 40.99}});
    device->key(runtime::keys::BACK);
    device->runFrames(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"down 10 20", "move 30 40", "up 30 40", "key down 16777238",
                                               "key up 16777238"}));
}

class PhoneRendererTest : public RendererTest {
protected:
    // The base constructor has already chosen 360 x 640, so only the system changes. It matters
    // for resizes: a phone is laid out anew, a desktop window is only zoomed.
    PhoneRendererTest() { os = runtime::OperatingSystem::Android; }
};

TEST_F(PhoneRendererTest, AResizeRecomputesTheMetricsTheSurfaceAndTheLayerScales) {
    int resizes = 0;
    // Counts announcements: the resize, the frame and onResize() together must give exactly one.
    renderer->screen()->s_onResize.add(this, [&resizes] { ++resizes; });
    device->resize(480, 800);
    device->runFrames(1);
    renderer->onResize();
    EXPECT_EQ(resizes, 1);
    // The scale is now 480 / 320 = 1.5, and 800 / 1.5 = 533.3 is cut to 533. The ratio 800 / 480
    // gives 167, which the loading layer's scale below uses.
    EXPECT_EQ(renderer->screen()->appHeight(), 533);
    EXPECT_EQ(renderer->getContext()->view(), (ostrel::PixelRect{0, 0, 480, 800}));
    EXPECT_EQ(camera(0).viewHeight(), 533);
    EXPECT_EQ(camera(1).viewWidth(), 407);  // the interface camera keeps its view
    EXPECT_DOUBLE_EQ(renderer->loadingContainer()->scaleY(), 167.0 / 177);
    EXPECT_DOUBLE_EQ(renderer->uiContainer()->scaleY(), 1);
}

// The desktop's window resized: the stage keeps its first proportion between
// bars, and the whole scene with its clips is drawn larger at the same places.
TEST_F(RendererTest, AResizedWindowZoomsTheWholeSceneAndItsClipsBetweenBars) {
    constexpr Rgba RED{255, 0, 0, 255}, WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255};
    // The whole world in white on the bottom layer, a clipped red band on the
    // interface layer: the left half of today's stage, in its device pixels.
    base::Owned<core::iSprite> world = renderSystem->createSprite();
    world->initialize("white");
    // The region is 4 x 4, so dividing by 4 stretches it to the full 320 x 568 world. Sprites are
    // placed by their centre, hence 160, 284.
    world->setScale(320 / 4.0, 568 / 4.0);
    world->setPosition(160, 284);
    world->addToContainer(renderer->gameContainer());
    base::Owned<core::iDisplayObject> band = renderSystem->createContainer();
    renderer->uiContainer()->add(band.get());
    // The mask is in device pixels while positions are in world units: 180 is half of the 360
    // pixel stage, not of the 320 unit world.
    band->maskRect(0, 0, 180, 640);
    base::Owned<core::iSprite> red = renderSystem->createSprite();
    red->initialize("red");
    // 320 x 100 units centred on y = 300, so the band runs from 250 to 350 and would cover the
    // full width without the mask.
    red->setScale(320 / 4.0, 100 / 4.0);
    red->setPosition(160, 300);
    red->addToContainer(band.get());

    // The first proportion, 360 : 640, is fitted into the new height: 720 * 360 / 640 = 405 pixels
    // wide, which leaves bars at the sides.
    device->resizeWindow(1280, 720);
    device->runFrames(1);
    renderer->onResize();
    // 405 x 720 in the middle of the window; the layout is the first one.
    EXPECT_EQ(renderer->getContext()->view(), (ostrel::PixelRect{0, 0, 405, 720}));
    EXPECT_EQ(renderer->screen()->appHeight(), 568);
    EXPECT_EQ(camera(0).viewHeight(), 568);
    EXPECT_DOUBLE_EQ(renderer->screen()->appScale(), 405 / 320.0);
    EXPECT_DOUBLE_EQ(renderer->loadingContainer()->scaleY(), 178.0 / 177);

    draw();
    const double zoom = renderer->screen()->appScale();
    // Pixels are read from the whole window, whereas the view above starts at 0, 0 of the stage,
    // so each x needs the bar's width added. The half pixel of 437.5 is dropped, and the probes
    // keep a few pixels off the edges.
    const int left = 437;  // (1280 - 405) / 2
    EXPECT_TRUE(near(pixel(left - 2, 360), BLACK)) << "a bar beside the stage";
    EXPECT_TRUE(near(pixel(left + 100, 4), WHITE));
    EXPECT_TRUE(near(pixel(left + 402, 717), WHITE)) << "the world's far corner";
    EXPECT_TRUE(near(pixel(left + 405 + 2, 360), BLACK));
    // 300 * 1.265625 = 379.7, cut to 379, well inside the band's zoomed height.
    const int bandY = static_cast<int>(300 * zoom);
    EXPECT_TRUE(near(pixel(left + 20, bandY), RED));
    // The mask's edge moves from 180 to 180 * 405 / 360 = 202.5. Probes at 199 and 205 stand on
    // either side, so a mask left at 180 would fail the first one.
    EXPECT_TRUE(near(pixel(left + static_cast<int>(180 * 405 / 360.0) - 3, bandY), RED)) << "the clip grew too";
    EXPECT_TRUE(near(pixel(left + static_cast<int>(180 * 405 / 360.0) + 3, bandY), WHITE));

    device->resizeWindow(360, 640);
    device->runFrames(1);
    renderer->onResize();
    EXPECT_EQ(renderer->getContext()->view(), (ostrel::PixelRect{0, 0, 360, 640}));
    EXPECT_DOUBLE_EQ(renderer->screen()->appScale(), 1.125);
    draw();
    // The edge is back at pixel 180, so 178 is red and 182 is white; a zoom applied on top of the
    // earlier one would move it.
    EXPECT_TRUE(near(pixel(178, 300 * 9 / 8), RED)) << "back where it was set";
    EXPECT_TRUE(near(pixel(182, 300 * 9 / 8), WHITE));
}

TEST_F(PhoneRendererTest, ResizesWhileTheContextIsLostWaitForItAndRunInOrder) {
    support::VirtualStage& stage = device->virtualStage();
    // Sent by hand, so the context counts as lost while the test decides when it comes back.
    stage.signalOnContextLost.dispatch();
    ASSERT_TRUE(renderer->getContext()->contextLost());
    stage.resize(480, 800);
    renderer->onResize();
    // A second, different size before the restore shows the order: were the waiting resizes run
    // the other way round, the view would end at 480 x 800.
    stage.resize(768, 1024);
    renderer->onResize();
    EXPECT_EQ(renderer->screen()->appHeight(), 426);  // the metrics follow at once
    EXPECT_EQ(renderer->getContext()->view(), (ostrel::PixelRect{0, 0, 360, 640}));
    stage.gl()->makeCurrent();  // the test stage's new surface after its resizes
    stage.signalOnContextRestored.dispatch();
    ASSERT_TRUE(renderer->getContext()->running());
    EXPECT_EQ(renderer->getContext()->view(), (ostrel::PixelRect{0, 0, 768, 1024}));
}

// The device has no GL surface, so the start must fail once, through the signal, and leave a
// renderer that can still be called.
TEST(RendererWithoutGraphics, ReportsTheFailedStartAndIgnoresResizes) {
    LogCapture log;
    core::Switches::reset();
    support::VirtualDevice device;  // no GL surface
    core::Session::init(device.system(), device.secureStore());
    {
        base::Owned<core::Renderer> renderer = base::makeOwned<core::Renderer>();
        renderer->init(device.stage(), device.system());
        std::vector<std::string> failures;
        renderer->s_onInitFailed.add(&failures, [&failures](const std::string& p_m) { failures.push_back(p_m); });
        renderer->initOstrel(device.stage());
        device.signalOnFrame.add(renderer.get(), [&renderer](double p_ms) { renderer->frame(p_ms); });
        // Two frames, so that a failure reported again on each frame would be counted twice.
        device.runFrames(2);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_FALSE(renderer->initialized());
        device.virtualStage().resize(768, 1024);
        renderer->onResize();
        EXPECT_EQ(renderer->screen()->appHeight(), 567);  // still the 459 x 814 stage

        // Headless layers are kept but hang nowhere.
        base::Owned<core::DummyRenderSystem> headless = base::makeOwned<core::DummyRenderSystem>();
        // The layers exist, so callers may use them without a null check, but nodeOf() gives null
        // for them as there is no scene to hang in.
        renderer->createBasicContainers(*headless);
        EXPECT_NE(renderer->gameContainer(), nullptr);
        EXPECT_EQ(core::nodeOf(renderer->gameContainer()), nullptr);
        // Released by hand so that it goes while the headless system still exists; at the end of
        // the block the locals would go in reverse order, the headless system first.
        renderer = nullptr;
    }
    base::Reaper::collect();
    core::Session::reset();
}

TEST(RendererWithoutGraphics, ASolverRunStartsWithoutAnyGpu) {
    LogCapture log;
    core::Switches::reset();
    // Set after reset() and before the renderer is created, so that its start already sees a run
    // without graphics. These are statics, so the test resets them again at its end.
    core::Switches::isGRAPHIC_ON = false;
    core::Switches::isSOLVER = true;
    support::VirtualDevice device;  // no GL surface
    core::Session::init(device.system(), device.secureStore());
    {
        base::Owned<core::Renderer> renderer = base::makeOwned<core::Renderer>();
        renderer->init(device.stage(), device.system());
        int started = 0, failed = 0;
        renderer->s_onInitialized.add(&log, [&started] { ++started; });
        renderer->s_onInitFailed.add(&log, [&failed] { ++failed; });
        renderer->initOstrel(device.stage());
        EXPECT_EQ(started, 0);  // on the first frame, as a started engine reports
        // Frames are fed straight to the renderer, not through the device. The second one checks
        // that the start is announced only once.
        renderer->frame(16);
        renderer->frame(16);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(failed, 0);
        EXPECT_TRUE(renderer->initialized());
        base::Owned<core::DummyRenderSystem> headless = base::makeOwned<core::DummyRenderSystem>();
        renderer->createBasicContainers(*headless);
        renderer->onResize();
        EXPECT_EQ(renderer->screen()->appHeight(), 567);
        renderer = nullptr;
    }
    base::Reaper::collect();
    core::Session::reset();
    core::Switches::reset();
}

TEST(RendererOverlay, TheStatisticsOverlayShowsOutsideProductionOrWhenSet) {
    support::VirtualDevice desktop;
    support::VirtualDevice::Options phoneOptions;
    phoneOptions.os = runtime::OperatingSystem::Android;
    support::VirtualDevice phone(phoneOptions);
    // An empty setting leaves the choice to environment and device; a set one wins over both, in
    // either direction.
    struct Case {
        support::VirtualDevice* device;
        const char* environment;
        std::optional<bool> setting;
        bool shown;
    };
    const Case cases[] = {
        {&desktop, core::Switches::PRODUCTION, std::nullopt, false},
        {&desktop, core::Switches::TEST, std::nullopt, true},
        {&phone, core::Switches::TEST, std::nullopt, false},
        {&phone, core::Switches::DEVELOPMENT, std::nullopt, true},
        {&desktop, core::Switches::PRODUCTION, true, true},
        {&desktop, core::Switches::DEVELOPMENT, false, false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.environment << (c.device == &phone ? " phone" : " desktop"));
        core::Session::initWithoutStore(c.device->system());
        core::Switches::ENVIRONMENT = c.environment;
        // Must be set before init(), after which the overlay's visibility is read without any
        // frame or engine start.
        core::Renderer::STATS_OVERLAY = c.setting;
        base::Owned<core::Renderer> renderer = base::makeOwned<core::Renderer>();
        renderer->init(c.device->stage(), c.device->system());
        EXPECT_EQ(renderer->getContext()->statsVisible(), c.shown);
    }
    // The setting is a static that Switches::reset() does not stand for, so it is cleared on its
    // own before other tests run.
    core::Renderer::STATS_OVERLAY.reset();
    core::Switches::reset();
    core::Session::reset();
    base::Reaper::collect();
}

}  // namespace
}  // namespace rendertest
