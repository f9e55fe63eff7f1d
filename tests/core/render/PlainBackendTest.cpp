// The plain display-list backend: centre placement, the asset store's lookup,
// texture sizes and atlas offsets, loading, and pointer input.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RenderFixture.h"
#include "core/render/plain/AnimationPlain.h"
#include "core/render/plain/AssetsPlain.h"
#include "core/render/plain/PlainStage.h"
#include "core/render/plain/SpritePlain.h"
#include "core/render/plain/TextPlain.h"
#include "core/render/plain/TextureAtlasPlain.h"
#include "runtime/DisplayList.h"

namespace rendertest {
namespace {

// "Decodes" pictures written as "<width>x<height>" into blank bitmaps of that
// size; anything else is undecodable.
class SizeBitmaps : public runtime::iBitmaps {
public:
    std::optional<runtime::Bitmap> decode(const std::string& p_bytes) const override {
        int w = 0, h = 0;
        // sscanf returns how many numbers it read, so "100x40" gives 2 and a bitmap of that size,
        // while "8x" gives 1 and counts as undecodable. Anything after the second number is
        // ignored.
        if (std::sscanf(p_bytes.c_str(), "%dx%d", &w, &h) != 2) return std::nullopt;
        return solid(w, h, {255, 255, 255, 255});
    }
};

class PlainBackendTest : public ::testing::Test {
protected:
    void SetUp() override { assets.init(); }
    void TearDown() override {
        // Textures are looked up through static functions of AssetsPlain, so the store has to be
        // emptied here or its textures could still be found by the next test.
        assets.destroy();
        base::Reaper::collect();
    }
    LogCapture log;
    support::VirtualDevice device;
    SizeBitmaps bitmaps;
    // The store is handed the device's services and the decoder, so it is declared after them: it
    // is built last and destroyed first.
    core::AssetsPlain assets{device.http(), device.files(), bitmaps};
};

TEST_F(PlainBackendTest, ObjectsArePlacedByTheirCentreAndTextsByTheirCorner) {
    device.memoryFiles().install("pics/box.png", "100x40");
    // Loading takes two steps: loadAsset queues a name and load() works through the queue. A file
    // from memory is ready as soon as load() returns, whereas the HTTP test has to run frames
    // first.
    assets.loadAsset("pics/box.png");
    assets.load();
    base::Owned<core::SpritePlain> sprite = base::makeOwned<core::SpritePlain>();
    sprite->initialize("pics/box");  // found as "app:/pics/box.png"
    ASSERT_EQ(sprite->width(), 100);
    sprite->setPosition(50, 20);
    // The sprite is 100 by 40, so a centre at 50, 20 puts its top left corner at 50 - 50 = 0 and
    // 20 - 20 = 0. The getters below must add the halves back on.
    EXPECT_EQ(sprite->plainContent()->x, 0);
    EXPECT_EQ(sprite->plainContent()->y, 0);
    EXPECT_EQ(sprite->x(), 50);
    EXPECT_EQ(sprite->y(), 20);

    base::Owned<core::TextPlain> text = base::makeOwned<core::TextPlain>();
    text->setPosition(50, 20);
    // No half width is taken off here: the position given is the corner itself.
    EXPECT_EQ(text->plainContent()->x, 50);
    EXPECT_EQ(text->hAlignTypeRight(), 0);

    // Rotations arrive in radians and the display list keeps degrees.
    sprite->setRotation(std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(sprite->plainContent()->rotation, 90);
    EXPECT_DOUBLE_EQ(sprite->rotation(), std::numbers::pi / 2);
}

TEST_F(PlainBackendTest, LookupPrefersLoadedInterfaceFilesOverAtlasRegions) {
    device.memoryFiles().install("assets/ui/icon.png", "8x8");
    assets.loadAsset("assets/ui/icon.png");
    assets.load();
    // The picture "64x64" is decoded by SizeBitmaps. The region "icon" is 4 wide and the file of
    // that name 8, so the width alone tells which of the two a lookup found.
    assets.loadAtlas("ui", "64x64", R"(<TextureAtlas><SubTexture name="icon" x="0" y="0" width="4" height="4"/>
<SubTexture name="only" x="4" y="0" width="6" height="4"/></TextureAtlas>)");
    EXPECT_EQ(core::AssetsPlain::getTexture("icon.png")->bitmapWidth, 8);  // the ui file
    EXPECT_EQ(core::AssetsPlain::getTexture("icon")->bitmapWidth, 4);      // the region
    // No file has this name, so the lookup goes on to the atlas, where the region is listed
    // without the extension.
    EXPECT_EQ(core::AssetsPlain::getTexture("only.png")->bitmapWidth, 6);
    EXPECT_EQ(core::AssetsPlain::getTexture("missing"), nullptr);

    base::Owned<core::SpritePlain> sprite = base::makeOwned<core::SpritePlain>();
    sprite->initialize("missing");
    // An unknown name leaves the sprite without a picture child, and it stays usable.
    EXPECT_EQ(sprite->plainContent()->children().size(), 0u);
    // TearDown calls destroy() a second time after this, so repeating it has to be harmless.
    assets.destroy();
    EXPECT_EQ(core::AssetsPlain::getTexture("icon"), nullptr);
}

TEST_F(PlainBackendTest, TexturesStandInPowerOfTwoSurfaces) {
    const auto texture =
        core::AssetsPlain::textureFromBitmapData("a", std::make_shared<runtime::Bitmap>(solid(100, 30, {})));
    // Each side grows to the next power of two: 100 becomes 128 and 30 becomes 32. The picture
    // then fills 100 / 128 = 0.78125 of the width and 30 / 32 = 0.9375 of the height, which is
    // what uvRect holds.
    EXPECT_EQ(texture->textureWidth, 128);
    EXPECT_EQ(texture->textureHeight, 32);
    EXPECT_DOUBLE_EQ(texture->uvRect.width, 0.78125);
    EXPECT_DOUBLE_EQ(texture->uvRect.height, 0.9375);
    EXPECT_EQ(texture->toString(), "Texture2D: a, 128/32, 100/30");
    // The smallest side is 2, even for a size of 1. A size that already is a power of two stays as
    // it is, so 64 remains 64 while 65 goes up to 128.
    EXPECT_EQ(core::TexturePlain::getTextureDimensionsFromSize(1, 3), (std::pair<double, double>{2, 4}));
    EXPECT_EQ(core::TexturePlain::getTextureDimensionsFromSize(64, 65), (std::pair<double, double>{64, 128}));

    // A region of a region: its rectangle counts from the topmost page.
    auto page = std::make_shared<core::TexturePlain>();
    page->textureWidth = 256;
    page->textureHeight = 128;
    auto region = std::make_shared<core::TexturePlain>();
    region->parent = page;
    region->frameRect = core::PlainRect{64, 32, 32, 32};
    // The offset comes from the region's frame and the divisor from the page: 64 / 256 and 32 /
    // 128 give the corner 0.25, 0.25, and 32 / 256 and 32 / 128 give the size 0.125, 0.25. The
    // region's own texture size is never set here.
    EXPECT_EQ(region->getUVRectFromDimensions(0, 0, 32, 32), (core::PlainRect{0.25, 0.25, 0.125, 0.25}));
}

TEST_F(PlainBackendTest, AtlasRegionsGetTheirFrameOffsets) {
    core::TextureAtlasPlain::Table table;
    ASSERT_TRUE(core::TextureAtlasPlain::cut(solid(64, 64, {1, 2, 3, 255}), R"(<TextureAtlas>
<SubTexture name="plain" x="0" y="0" width="10" height="8" frameX="-2" frameY="0" frameWidth="0" frameHeight="12"/>
<SubTexture name="trimmed" x="10" y="0" width="10" height="8" frameX="-2" frameY="-1" frameWidth="15" frameHeight="12"/>
</TextureAtlas>)",
                                             table));
    // Regions are filed under the full asset path, not under the bare name from the XML.
    const auto& plain = table.at("app:/assets/images/plain");
    // A frame width of 0 means that there is no original frame, even though a height of 12 and an
    // offset of -2 are given. The offset therefore stays 0.
    EXPECT_FALSE(plain->originalFrameRect);
    EXPECT_EQ(plain->frameOffsetX, 0);
    const auto& trimmed = table.at("app:/assets/images/trimmed");
    ASSERT_TRUE(trimmed->originalFrameRect);
    // The 5 and the 4 are what trimming took off: 15 - 10 in width and 12 - 8 in height. Half of
    // that, rounded down, is 2 each time, so x is -2 + 2 = 0 and y is -2 + 1 = -1.
    EXPECT_EQ(trimmed->frameOffsetX, 0);   // -(5 >> 1) + 2
    EXPECT_EQ(trimmed->frameOffsetY, -1);  // -(4 >> 1) + 1
    // A region carries pixels of its own, cut to 10 wide, and its first byte is the 1 of the page
    // colour.
    EXPECT_EQ(trimmed->bitmapData->width, 10);
    EXPECT_EQ(trimmed->bitmapData->rgba[0], 1);
    EXPECT_FALSE(core::TextureAtlasPlain::cut(solid(4, 4, {}), "<not xml", table));
}

TEST_F(PlainBackendTest, TheFirstFailedFileEndsTheBatch) {
    int loaded = 0;
    std::vector<std::string> failures;
    assets.s_onInitialized()->add(this, [&loaded] { ++loaded; });
    assets.s_onInitFailed()->add(this, [&failures](const std::string& p_e) { failures.push_back(p_e); });
    // The listeners are already in place, so an empty load that reported success or failure would
    // spoil the counts checked below.
    assets.load();  // nothing queued: nothing happens
    device.scriptedHttp().route("http://cdn.test/one", {200, "4x4", ""});
    device.scriptedHttp().route("http://cdn.test/two", {404, "", "HTTP 404"});
    // This file could be loaded, but it stands behind the failing one. It must neither bring about
    // the success signal nor add a second failure.
    device.scriptedHttp().route("http://cdn.test/three", {200, "4x4", ""});
    for (const char* name : {"one", "two", "three"}) assets.loadAsset(std::string("http://cdn.test/") + name);
    assets.load();
    // Scripted answers arrive while frames run, so nothing may be checked before this.
    device.runFrames(3);
    EXPECT_EQ(loaded, 0);
    // The message is a fixed lead-in followed by the error text of the response, and it is sent
    // once for the whole batch.
    EXPECT_EQ(failures, std::vector<std::string>{"Error loading image! Here's the error:\nHTTP 404"});

    // A second store starts with its own queue and its own signals, untouched by the failed batch.
    core::AssetsPlain again(device.http(), device.files(), bitmaps);
    again.init();
    again.s_onInitialized()->add(this, [&loaded] { ++loaded; });
    again.loadAsset("http://cdn.test/one");
    again.loadAsset("http://cdn.test/three");
    again.load();
    device.runFrames(3);
    // Two files were loaded but the signal came once: it stands for the finished batch, not for
    // single files.
    EXPECT_EQ(loaded, 1);
}

TEST_F(PlainBackendTest, ClicksReachTheObjectAndItsContainers) {
    device.memoryFiles().install("b.png", "20x20");
    assets.loadAsset("b.png");
    assets.load();
    core::PlainStage stage;
    base::Owned<core::NodePlain> panel = base::makeOwned<core::NodePlain>();
    stage.root()->addChild(panel->plainContent());
    base::Owned<core::SpritePlain> button = base::makeOwned<core::SpritePlain>();
    button->initialize("b");
    button->setCustomData(std::string("close"));
    button->addToContainer(panel.get());
    button->setPosition(30, 30);                                                // covers 20..40
    base::Owned<core::TextPlain> caption = base::makeOwned<core::TextPlain>();  // over it, taking no mouse
    caption->setText("Close");
    caption->setPosition(20, 28);
    // The caption is added after the button and lies over the spot pressed below. With its mouse
    // input off, the press has to pass through to the button.
    caption->setMouseEnabled(false);
    panel->add(caption.get());
    std::vector<std::string> heard;
    button->signalOnMouseClick()->add(
        this, [&heard](const core::MouseEvent& p_e) { heard.push_back("button " + p_e.name.value_or("-")); });
    button->signalOnMouseDown()->add(
        this, [&heard](const core::MouseEvent& p_e) { heard.push_back(fmt::format("down {} {}", p_e.x, p_e.y)); });
    panel->signalOnMouseClick()->add(this, [&heard, &panel](const core::MouseEvent& p_e) {
        // Each receiver is told about itself: the panel must see its own pointer as the object,
        // not the button. Having no custom data, it gets a name that is present but empty.
        heard.push_back(p_e.object == panel.get() && p_e.name == "" ? "panel" : "wrong");
    });
    // Listeners get whole numbers with the fraction cut off, so 25.6, 35.2 is heard as 25, 35. The
    // release at 26, 35 is still inside the button, which makes the pair a click.
    stage.handlePointer({runtime::PointerPhase::Down, 25.6, 35.2});
    stage.handlePointer({runtime::PointerPhase::Up, 26, 35});
    // The panel has no area beyond its children, so a press and release out here adds nothing to
    // the list.
    stage.handlePointer({runtime::PointerPhase::Down, 5, 5});  // beside it
    stage.handlePointer({runtime::PointerPhase::Up, 5, 5});
    // The order counts as well: the press comes first, and the click reaches the button before the
    // panel that contains it.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 25 35", "button close", "panel"}));

    // Destroying takes the sprite off the list.
    button = nullptr;
    ASSERT_EQ(panel->plainContent()->children().size(), 1u);
    EXPECT_EQ(panel->plainContent()->children()[0], caption->plainContent());
}

TEST_F(PlainBackendTest, TextsShowOnTheDeviceDisplayList) {
    core::PlainStage stage;
    base::Owned<core::TextPlain> text = base::makeOwned<core::TextPlain>();
    text->setText("Hi");
    text->setPosition(10, 12);
    stage.root()->addChild(text->plainContent());
    EXPECT_GT(text->width(), 0);
    EXPECT_EQ(text->height(), 18);
    runtime::DisplayList list;
    stage.paint(list);
    // The size is asserted because the lines below index the first entry.
    ASSERT_EQ(list.view().size(), 1u);
    EXPECT_EQ(list.view()[0].text, "Hi");
    EXPECT_EQ(list.view()[0].x, 10);
    // No colour was set on the text, so this is the one a new text starts with.
    EXPECT_EQ(list.view()[0].colour, 0xFF00FF00u);
    base::Owned<core::AnimationPlain> animation = base::makeOwned<core::AnimationPlain>();
    animation->setFrames({});
    // Going to frame 3 of an empty list must be tolerated, and the animation then measures 0.
    animation->gotoAndPlay(3);
    EXPECT_EQ(animation->width(), 0);
}

}  // namespace
}  // namespace rendertest
