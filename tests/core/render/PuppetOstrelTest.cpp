// A hand-made clip played through the rendering interfaces: loading, playing,
// the end callback and its muting, failures that are logged, and its pixels.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "clip/ClipFixture.h"
#include "core/LoaderFixture.h"
#include "core/render/ostrel/ColorizeFilter.h"
#include "core/render/ostrel/EngineFilter.h"
#include "core/render/ostrel/PuppetOstrel.h"

namespace rendertest {
namespace {

constexpr Rgba RED{255, 0, 0, 255};

// The hero's page: the body red, the open eye green, the closed eye blue.
std::shared_ptr<const runtime::Bitmap> heroPage() {
    runtime::Bitmap page = solid(64, 32, RED);
    for (int y = 0; y < 32; ++y) {
        for (int x = 32; x < 64; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * 64 + x) * 4;
            page.rgba[at] = 0;
            page.rgba[at + (x < 48 ? 1 : 2)] = 255;
        }
    }
    return std::make_shared<const runtime::Bitmap>(std::move(page));
}

class PuppetOstrelTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        // The start-up atlas's stand-in for a part whose region is missing.
        ASSERT_TRUE(textures().makeFromBitmap("dev", solid(2, 2, {255, 0, 255, 255})));
        clip = renderSystem->createPuppet();
        clip->load("hero", std::string(cliptest::HERO_ATLAS), heroPage(), std::string(cliptest::HERO_JSON));
        clip->addOnEndCallback(&owner, [this](core::iPuppet&) { ++ends; });
        log.lines.clear();
    }
    void TearDown() override {
        clip = nullptr;
        clip::GClip::disposeAll();
        RenderFixture::TearDown();
    }

    int redPixels() const {
        int count = 0;
        for (std::size_t at = 0; at + 3 < m_pixels.size(); at += 4) {
            count += m_pixels[at] > 200 && m_pixels[at + 1] < 60 && m_pixels[at + 2] < 60 ? 1 : 0;
        }
        return count;
    }
    // Warnings and errors logged; developer traces do not count.
    int problems() const {
        int count = 0;
        for (const auto& line : log.lines)
            count += line.starts_with("[WARNING]") || line.starts_with("[ERROR]") ? 1 : 0;
        return count;
    }

    base::Object owner;
    base::Owned<core::iPuppet> clip;
    int ends = 0;
};

TEST_F(PuppetOstrelTest, APlayingClipIsDrawnAndHidesOnRequest) {
    clip->setState("wave", true);
    clip->playAnimation();
    clip->setPosition(100, 200);
    clip->addToContainer(renderer->uiContainer());
    draw();
    EXPECT_GT(redPixels(), 200);  // the 32 x 32 body, part of it turned
    clip->hide();
    draw();
    EXPECT_EQ(redPixels(), 0);
    EXPECT_EQ(problems(), 0);
}

TEST_F(PuppetOstrelTest, ANewClipStandsStillUntilPlayed) {
    clip->setState("wave", true);
    const double before = clip->getSymbolByName("body")->worldRotation();
    device->runFrames(10);
    EXPECT_EQ(clip->getSymbolByName("body")->worldRotation(), before);
    clip->update(0);  // stopped: not even the pose is applied
    EXPECT_EQ(clip->getSymbolByName("body")->worldRotation(), before);
    clip->playAnimation();
    clip->playAnimation();
    clip->stopAnimation();
    device->runFrames(10);  // one stop undoes both plays: subscribed once
    EXPECT_EQ(clip->getSymbolByName("body")->worldRotation(), before);
    clip->playAnimation();
    device->runFrames(10);
    EXPECT_NE(clip->getSymbolByName("body")->worldRotation(), before);
}

TEST_F(PuppetOstrelTest, TheEndCallbackFiresOnceForAOneShotAndNeverForAReplacement) {
    clip->setState("blink", false);
    clip->playAnimation();
    clip->setState("wave", true);  // the blink is replaced, not ended
    EXPECT_EQ(ends, 0);
    device->runFrames(90);
    EXPECT_EQ(ends, 0);  // a loop never ends by itself

    clip->setState("blink", false);
    device->runFrames(30);  // 0.25 s and more
    EXPECT_EQ(ends, 1);
    clip->replay();  // after the end: starts again, reports nothing now
    EXPECT_EQ(ends, 1);
    clip->replay();  // while running: the end of the running one
    EXPECT_EQ(ends, 2);
    device->runFrames(30);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(clip->state(), "blink");
}

TEST_F(PuppetOstrelTest, AnUnknownNameIsLoggedAndTheEndCallbackStays) {
    clip->setState("blink", false);
    clip->playAnimation();
    clip->setState("no_such_animation", false);
    EXPECT_EQ(log.count("[WARNING] nepodarilo sa setnut animaciu hero no_such_animation"), 1)
        << (log.lines.empty() ? "" : log.lines.front());
    device->runFrames(30);  // the blink went on, and its end still reaches the caller
    EXPECT_EQ(ends, 1);
}

TEST_F(PuppetOstrelTest, AFailedStepDoesNotStopTheNextOnesAndMissingDataLogsNothing) {
    base::Owned<core::iPuppet> broken = renderSystem->createPuppet();
    broken->load("broken", std::string(cliptest::HERO_ATLAS), heroPage(), std::string("{\"bones\": [1"));
    EXPECT_EQ(log.count("[WARNING] addStructureLoaded broken"), 1);
    EXPECT_EQ(log.count("[WARNING] setActiveStructure broken"), 0);  // nothing to activate: no change
    broken->setState("wave", true);                                  // no animation state: logged, no crash
    broken->playAnimation();
    device->runFrames(2);

    log.lines.clear();
    base::Owned<core::iPuppet> empty = renderSystem->createPuppet();
    empty->load("empty", std::nullopt, heroPage(), std::string(cliptest::HERO_JSON));
    empty->loadEmbedded("empty", std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(log.lines.empty());  // not even a trace
    EXPECT_TRUE(empty->getAllSymbols().empty());
}

TEST_F(PuppetOstrelTest, FreeingAClipKeepsTheSharedStandInPicture) {
    clip->disposeResources();  // its missing part stood on "dev"
    EXPECT_TRUE(textures().has("dev"));
    base::Owned<core::iPuppet> again = renderSystem->createPuppet();
    again->load("hero_again", std::string(cliptest::HERO_ATLAS), heroPage(), std::string(cliptest::HERO_JSON));
    EXPECT_FALSE(again->getAllSymbols().empty());
    EXPECT_EQ(problems(), 0);
}

TEST_F(PuppetOstrelTest, PivotFiltersAndExtraDrawings) {
    ASSERT_TRUE(clip->getPivot(3));
    EXPECT_EQ(clip->getPivot(3)->y, 10);  // the first pivot whatever the index
    std::shared_ptr<ostrel::Filter> filter = std::make_shared<core::ColorizeFilter>();
    clip->setFilter(std::make_shared<core::EngineFilter>(filter));
    for (clip::Symbol* symbol : clip->getAllSymbols()) EXPECT_EQ(symbol->filter, filter);
    clip->resetFilter();
    EXPECT_EQ(clip->getSymbolByName("body")->filter, nullptr);

    clip->setState("wave", true);
    clip->addToContainer(renderer->uiContainer());
    clip->hide();
    clip->addRenderState("copy", 60, 300);
    draw();
    EXPECT_GT(redPixels(), 200);  // the extra drawing is not hidden with the node
    clip->removeRenderState("copy");
    draw();
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(PuppetOstrelTest, AnEndCallbackMayRestateOrDestroyItsClip) {
    clip->addOnEndCallback(&owner, [this](core::iPuppet& p_clip) {
        if (++ends == 1) {
            p_clip.setState("blink", false);  // once more, from inside the clip's own step
        } else {
            clip = nullptr;
        }
    });
    clip->setState("blink", false);
    clip->playAnimation();
    device->runFrames(30);
    EXPECT_EQ(ends, 1);
    device->runFrames(30);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(clip);
    device->runFrames(2);
}

// The baked page and atlas of a unit, posed by a small JSON written here: the
// body part shows in the unit's blue.
TEST_F(PuppetOstrelTest, ABakedClipPageIsDrawnThroughItsAtlas) {
    const std::string folder = "exports/ANIMATION/UNITS/An_Unit_Blue_1/An_Unit_Blue_1";
    const std::optional<runtime::Bitmap> page = device->bitmaps().decode(loadertest::bakedFile(folder + ".png"));
    const std::string atlas = loadertest::bakedFile(folder + ".atlas");
    ASSERT_TRUE(page && !atlas.empty()) << "the unit's art was not baked";
    base::Owned<core::iPuppet> unit = renderSystem->createPuppet();
    unit->load("An_Unit_Blue_1", atlas, std::make_shared<const runtime::Bitmap>(*page), std::string(R"({
      "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
      "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
      "skins": {"default": {"body": {"body": {"width": 80, "height": 80}}}},
      "animations": {"idle": {"type": "loop", "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 0}]}}}}
    })"));
    unit->setState("idle", true);
    unit->playAnimation();
    unit->setPosition(160, 284);
    unit->addToContainer(renderer->uiContainer());
    draw();
    const Rgba centre = pixel(160, 284);
    EXPECT_GT(centre[2], centre[0]) << centre[0] << " " << centre[1] << " " << centre[2];  // blue over red
    EXPECT_EQ(problems(), 0);
}

}  // namespace
}  // namespace rendertest
