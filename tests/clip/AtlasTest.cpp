/*
 * Follows an atlas from its text to the textures on screen objects. AtlasReader takes the lines
 * apart, Atlas builds pages and regions from them, and the loader cuts a texture for each region
 * out of the bitmap of its page. FakeTextures holds the registered textures and counts how many
 * were made and released, which lets the tests check ownership. GAtlasAttachmentLoader then looks
 * regions up by name for attachments and falls back to a shared texture when there is none.
 */
#include "clip/Atlas.h"

#include "clip/AtlasReader.h"

#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "clip/ClipErrors.h"
#include "clip/GAtlasAttachmentLoader.h"
#include "clip/GAtlasTextureLoader.h"
#include "clip/RegionAttachment.h"

namespace {

using namespace clip;
using cliptest::FakeTextures;

struct AtlasFixture : ::testing::Test {
    // Members are built in the order they are declared, so the registry must come before the
    // loader that is constructed with it.
    FakeTextures textures;
    std::shared_ptr<GAtlasTextureLoader> loader =
        std::make_shared<GAtlasTextureLoader>(textures, cliptest::pageBitmap());
};

TEST_F(AtlasFixture, ReadsPagesAndRegionsAndCutsTexturesUnderPageIds) {
    Atlas atlas(cliptest::HERO_ATLAS, loader);
    ASSERT_EQ(atlas.pages().size(), 1u);
    const AtlasPage& page = *atlas.pages()[0];
    EXPECT_EQ(page.name, "hero.png");
    EXPECT_FALSE(page.format.has_value());  // "RGBA8888" is no member name
    EXPECT_FALSE(page.minFilter.has_value());
    EXPECT_EQ(page.uWrap, TextureWrap::clampToEdge);
    ASSERT_EQ(atlas.getAllRegions().size(), 3u);
    const AtlasRegion* eye = atlas.findRegion("eye");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->page, &page);
    EXPECT_EQ(eye->x, 32);
    EXPECT_EQ(eye->width, 16);
    EXPECT_EQ(eye->index, -1);
    ASSERT_TRUE(eye->rendererObject);
    EXPECT_EQ(eye->rendererObject->id(), "hero.png_eye");
    // The cut starts at the region's own position in the page, x 32.
    EXPECT_EQ(textures.live.at("hero.png_eye")->source.x, 32);
    EXPECT_EQ(loader->subtextures(),
              (std::vector<std::string>{"hero.png_body", "hero.png_eye", "hero.png_eye_closed"}));
    // Cutting the regions does not change the active texture, which is still that of the page.
    EXPECT_EQ(loader->activeTexture()->id(), "hero.png");
    EXPECT_EQ(atlas.findRegion("nose"), nullptr);
}

TEST_F(AtlasFixture, OptionalLinesFollowFromPositionAndValueCount) {
    // Two pages; the second has no size line and a format written as a member
    // name; its region has split and pad lines and a negative size.
    const char* text =
        "a.png\nsize: 4,4\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: xy\n"
        "r1\n rotate: true\n xy: 1, 2\n size: 3, 3\n orig: 3, 3\n offset: 0, 0\n index: 7\n"
        "\r\n"
        "b.png\r\nformat: rgba8888\r\nfilter: linear,nearest\r\nrepeat: x,y\r\n"
        "r2\r\n rotate: false\r\n xy: 0, 0\r\n size: -5, -6\r\n split: 1, 2, 3, 4\r\n pad: 5, 6, 7, 8\r\n"
        " orig: 9, 10\r\n offset: 1, 2\r\n index: -1\r\n";
    Atlas atlas(text, loader);
    ASSERT_EQ(atlas.pages().size(), 2u);
    const AtlasPage& a = *atlas.pages()[0];
    const AtlasPage& b = *atlas.pages()[1];
    EXPECT_EQ(a.uWrap, TextureWrap::repeat);
    EXPECT_EQ(a.vWrap, TextureWrap::repeat);
    // The spelling has to match the member name exactly: the upper-case form in the first test
    // leaves the format empty.
    EXPECT_EQ(b.format, Format::rgba8888);
    EXPECT_EQ(b.minFilter, TextureFilter::linear);
    EXPECT_EQ(b.magFilter, TextureFilter::nearest);
    EXPECT_EQ(b.uWrap, TextureWrap::clampToEdge);  // "x,y" is compared whole
    EXPECT_EQ(b.width, 64);                        // from the bitmap
    const AtlasRegion& r1 = *atlas.getAllRegions()[0];
    const AtlasRegion& r2 = *atlas.getAllRegions()[1];
    EXPECT_TRUE(r1.rotate);
    EXPECT_EQ(r1.index, 7);
    EXPECT_EQ(r2.page, &b);
    // Sizes are kept without their sign, so -5 and -6 become 5 and 6.
    EXPECT_EQ(r2.width, 5);
    EXPECT_EQ(r2.height, 6);
    EXPECT_EQ(r2.splits, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(r2.pads, (std::array<int, 4>{5, 6, 7, 8}));
    EXPECT_EQ(r2.originalWidth, 9);
    EXPECT_EQ(r2.offsetY, 2);
}

TEST_F(AtlasFixture, RegionTexturesAlreadyRegisteredAreReused) {
    // It has to be registered before the atlas is read, since that is when the loader looks for
    // the id.
    auto existing = textures.add("hero.png_eye");
    Atlas atlas(cliptest::HERO_ATLAS, loader);
    EXPECT_EQ(atlas.findRegion("eye")->rendererObject, existing);
    // Two of the three regions were cut by the loader. The reused texture is not in its list.
    EXPECT_EQ(loader->subtextures().size(), 2u);  // the reused id is not the loader's
    // A region named like its page takes the whole page.
    Atlas whole(
        "p\nformat: x\nfilter: a,b\nrepeat: none\np\nrotate: false\nxy: 0,0\nsize: 1,1\norig: 1,1\n"
        "offset: 0,0\nindex: -1\n",
        loader);
    EXPECT_EQ(whole.findRegion("p")->rendererObject, textures.find("p"));
}

TEST_F(AtlasFixture, MalformedTextFailsWithItsMessageAndNeverCrashes) {
    // The first text has a line without a colon, which the message quotes. The others stop too
    // soon: after the page name, after the format, and after a region's xy.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"page.png\nsize 4,4\n", "Invalid line: size 4,4"},
        {"page.png\n", "Null line pointer on AtlasReader"},
        {"page.png\nsize: 4,4\nformat: x\n\n", "Null line pointer on AtlasReader"},
        {"page.png\nformat: x\nfilter: a,b\nrepeat: none\nr\nrotate: false\nxy: 1,1\n",
         "Null line pointer on AtlasReader"},
    };
    for (const auto& c : cases) {
        try {
            Atlas atlas(c.text, loader);
            ADD_FAILURE() << "no failure for " << c.text;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    Atlas empty("", nullptr);  // nothing to read: no loader needed
    EXPECT_TRUE(empty.pages().empty());
    // As soon as there is a page to read, a null loader is refused.
    EXPECT_THROW(Atlas("page.png\n", nullptr), ArgumentError);
}

TEST_F(AtlasFixture, NumbersAreReadLeniently) {
    // Leading digits count and the rest is ignored, so "12px" is 12. Text that starts with no
    // number gives 0, and a number too large for an int stops at the largest one.
    EXPECT_EQ(AtlasReader::toInt("12px"), 12);
    EXPECT_EQ(AtlasReader::toInt("-3"), -3);
    EXPECT_EQ(AtlasReader::toInt("x1"), 0);
    EXPECT_EQ(AtlasReader::toInt("99999999999999"), 2147483647);
    std::array<std::string, 4> tuple;
    AtlasReader reader("k: a, b ,c,d,e\nk: z");
    EXPECT_EQ(reader.readTuple(tuple), 4);
    EXPECT_EQ(tuple[3], "d,e");  // a fourth value keeps further commas
    // This line has a single value, so only the first place is written. A caller must go by the
    // returned count, because the other places still hold the previous line's values.
    EXPECT_EQ(reader.readTuple(tuple), 1);
    EXPECT_EQ(tuple[1], "b");  // places beyond the count keep earlier values
}

TEST_F(AtlasFixture, MissingRegionShowsTheFallbackAndDisposalReleasesEachPageOnce) {
    // The fallback has to be registered before a missing region is asked for. The end of this test
    // takes it away and gets an exception instead.
    textures.add(RegionAttachment::DEV_TEXTURE);
    auto atlas = std::make_shared<Atlas>(cliptest::HERO_ATLAS, loader);
    GAtlasAttachmentLoader attachments(atlas, textures);
    EXPECT_EQ(attachments.newRegionAttachment(nullptr, "eye", "eye")->rendererObject()->id(), "hero.png_eye");
    auto lost = attachments.newRegionAttachment(nullptr, "nose", "nose");
    EXPECT_EQ(lost->rendererObject()->id(), RegionAttachment::DEV_TEXTURE);

    lost->dispose();
    EXPECT_TRUE(textures.find(RegionAttachment::DEV_TEXTURE)) << "the shared fallback must outlive any clip";

    // The same pages are disposed of three times, twice through the attachment loader and once
    // directly, yet the release count must stay at 1.
    attachments.dispose();
    attachments.dispose();
    loader->dispose();
    EXPECT_EQ(textures.releases["hero.png"], 1);
    EXPECT_EQ(textures.releases["hero.png_eye"], 1);  // with its page
    EXPECT_EQ(textures.live.count("hero.png_body"), 0u);

    // Taking the fallback out by hand leaves the registry with nothing to show for a missing
    // region.
    textures.live.erase(RegionAttachment::DEV_TEXTURE);
    auto again = std::make_shared<Atlas>(cliptest::HERO_ATLAS,
                                         std::make_shared<GAtlasTextureLoader>(textures, cliptest::pageBitmap()));
    EXPECT_EQ(textures.made, 2);  // the disposed page is made anew
    GAtlasAttachmentLoader withoutFallback(again, textures);
    EXPECT_THROW(withoutFallback.newRegionAttachment(nullptr, "nose", "nose"), GClipError);
}

TEST_F(AtlasFixture, BitmapFormsAndMissingPages) {
    // A loader without any bitmap could never make a page, so it is refused on construction.
    EXPECT_THROW(GAtlasTextureLoader(textures, BitmapRef{}), ArgumentError);
    // Here bitmaps are looked up by page name. The map has no "hero.png", which shows only when
    // the atlas reads that page, so building the loader still succeeds.
    auto perPage = std::make_shared<GAtlasTextureLoader>(
        textures, std::map<std::string, BitmapRef>{{"other.png", cliptest::pageBitmap()}});
    try {
        Atlas atlas(cliptest::HERO_ATLAS, perPage);
        ADD_FAILURE();
    } catch (const GClipError& error) {
        EXPECT_STREQ(error.what(), "BitmapData not found with name: hero.png");
    }
}

}  // namespace
