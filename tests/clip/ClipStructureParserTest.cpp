/*
 * Reads small JSON texts into ClipStructureData and checks the fields, the draw order, the
 * defaults, the error messages and the cache. Each text goes through read(), which makes a new
 * parser over one attachment loader, itself built on the hand-made atlas and the fake registry.
 * Results are cached by id in a static map that outlives the parser, so the id passed to read()
 * matters as much as the text. Tests that read several texts use a different id for each, unless
 * the cache itself is what they check.
 */
#include "clip/ClipStructureParser.h"

#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "clip/Animation.h"
#include "clip/Atlas.h"
#include "clip/ClipErrors.h"
#include "clip/ClipStructure.h"
#include "clip/GHideTimeline.h"

namespace {

using namespace clip;
using cliptest::FakeTextures;

// Holds the registry and the attachment loader that the parsers share. The loader is built from
// the registry and declared after it, so it is destroyed first.
class ParserFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The fallback has to be registered by hand, as no atlas page provides it; the "lost"
        // attachment of HERO_JSON ends up on it.
        textures.add(RegionAttachment::DEV_TEXTURE);
        auto loader = std::make_shared<GAtlasTextureLoader>(textures, cliptest::pageBitmap());
        attachments =
            std::make_unique<GAtlasAttachmentLoader>(std::make_shared<Atlas>(cliptest::HERO_ATLAS, loader), textures);
    }
    // The cache is static and several tests read under the default id "t". Without this, a later
    // test in the same process would get the structure of an earlier one.
    void TearDown() override { ClipStructureParser::knownStructures().clear(); }

    // The parser is new on every call but the cache is not: a second read with the same id returns
    // the first result, whatever p_json holds.
    std::shared_ptr<ClipStructureData> read(const std::string& p_json, const std::string& p_id = "t") {
        ClipStructureParser parser(attachments.get());
        return parser.readStructureData(p_json, p_id);
    }
    // Turns the outcome into text that can be compared. A text that loads gives "no failure", so a
    // case that should have failed shows up as a plain mismatch. All cases share the id "broken",
    // which works only while failed reads leave nothing in the cache.
    std::string failure(const std::string& p_json) {
        try {
            read(p_json, "broken");
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }

    FakeTextures textures;
    std::unique_ptr<GAtlasAttachmentLoader> attachments;
};

TEST_F(ParserFixture, ReadsTheHandMadeClip) {
    const auto data = read(cliptest::HERO_JSON, "hero");
    EXPECT_EQ(data->name, "hero");
    EXPECT_EQ(data->version, "2.1");
    EXPECT_EQ(data->hash, "h1");
    EXPECT_EQ(data->boundsX, -16);
    EXPECT_EQ(data->boundsW, 32);
    ASSERT_EQ(data->pivots.size(), 1u);
    EXPECT_EQ(data->pivots[0].y, 10);
    ASSERT_EQ(data->symbols.size(), 4u);
    // Compares pointers: the parent is the very symbol the structure holds, not a copy of it.
    EXPECT_EQ(data->getSymbol("eye")->parent(), data->getSymbol("body"));
    EXPECT_EQ(data->getSymbolIndex("glow_1"), 3);
    // The eye's slot comes first: it is drawn behind the body.
    EXPECT_EQ(data->getSymbol("eye")->drawIndex, 0);
    // drawIndex is the position in "slots", not in "bones": body is bone 1 and slot 1, eye is bone
    // 2 but slot 0, and root, which has no slot, gets -1.
    EXPECT_EQ(data->getSymbol("body")->drawIndex, 1);
    EXPECT_EQ(data->getSymbol("root")->drawIndex, -1);
    const SymbolData& body = *data->getSymbol("body");
    ASSERT_TRUE(body.getAttachment());
    EXPECT_EQ(body.getAttachment()->x, 16);
    // The colour is "ff8000ff"; its second pair, 80 in hexadecimal, is 128, and channels are
    // stored as fractions of 255.
    EXPECT_DOUBLE_EQ(body.g, 128 / 255.0);
    EXPECT_FALSE(data->getSymbol("glow_1")->getAttachment());  // a slot without an image
    // A region the atlas lacks still becomes an attachment, on the fallback texture.
    EXPECT_EQ(data->defaultAttachmentBase->getAttachment(2, "lost")->rendererObject()->id(), "dev");

    // Key order of "animations" is kept: the file's first comes first.
    ASSERT_EQ(data->animations.size(), 2u);
    EXPECT_EQ(data->animations[0]->name(), "wave");
    EXPECT_EQ(data->animations[0]->duration, 1);  // its latest key
    // A given duration wins over the keys: blink has a key at 0.5 but lasts 0.25.
    EXPECT_EQ(data->getAnimation("blink")->duration, 0.25);
    EXPECT_EQ(data->getAnimation("blink")->type(), "once");
    // Hide timelines stand first although the file lists them last.
    EXPECT_NE(dynamic_cast<const GHideTimeline*>(data->getAnimation("blink")->timelines().front().get()), nullptr);

    ClipStructure structure(data);
    // The file has three slots but the draw order has two entries, as a slot without an image has
    // nothing to draw.
    ASSERT_EQ(structure.drawOrder2().size(), 2u);
    EXPECT_EQ(structure.drawOrder2()[0]->data()->name(), "eye");
    EXPECT_EQ(structure.root()->data()->name(), "root");
}

TEST_F(ParserFixture, BoundsDefaultsAndTruncation) {
    EXPECT_EQ(read("{}", "a")->boundsW, 0);
    const auto data = read(R"({"bounds": {"x": 2.7, "y": -2.7, "width": 20, "height": 20}, "pivots": []})", "b");
    // Bounds are cut toward zero: 2.7 becomes 2 and -2.7 becomes -2, where rounding down would
    // give -3.
    EXPECT_EQ(data->boundsX, 2);
    EXPECT_EQ(data->boundsY, -2);
    EXPECT_TRUE(data->pivots.empty());
}

TEST_F(ParserFixture, AKnownIdReturnsItsFirstReadUntilDisposed) {
    const auto first = read(R"({"bounds": {"x": 1, "y": 0, "width": 1, "height": 1}})", "same");
    // The shared pointers are equal, so the second text was ignored and the same object came back.
    EXPECT_EQ(read(R"({"bounds": {"x": 9, "y": 0, "width": 1, "height": 1}})", "same"), first);
    // For a known id the text is not even parsed, so invalid JSON raises no error.
    EXPECT_EQ(read("not even json", "same")->boundsX, 1);
    ClipStructureParser::knownStructures().erase("same");
    EXPECT_EQ(read(R"({"bounds": {"x": 9, "y": 0, "width": 1, "height": 1}})", "same")->boundsX, 9);
}

TEST_F(ParserFixture, DurationIsGivenOrTheLatestKey) {
    const auto data = read(R"({"bones": [{"name": "b"}], "animations": {
        "given": {"duration": 0.76, "bones": {"b": {"rotate": [{"time": 0, "angle": 1}, {"time": 0.8, "angle": 2}]}}},
        "latest": {"bones": {"b": {"rotate": [{"time": 0, "angle": 1}, {"time": 0.8, "angle": 2}]}}},
        "zero": {"duration": 0, "bones": {"b": {"rotate": [{"time": 0, "angle": 1}, {"time": 0.8, "angle": 2}]}}},
        "empty": {"slots": {"b": null}, "bones": {"b": {"rotate": [], "alpha": [], "skew": []}}}}})");
    // The given 0.76 is kept although the last key lies at 0.8.
    EXPECT_EQ(data->getAnimation("given")->duration, 0.76);
    EXPECT_EQ(data->getAnimation("latest")->duration, 0.8);
    // A duration of 0 counts as not given, so the latest key, 0.8, is used.
    EXPECT_EQ(data->getAnimation("zero")->duration, 0.8);
    // Empty key lists make no timelines and leave nothing to take a duration from. The null under
    // "slots" is accepted as well.
    EXPECT_EQ(data->getAnimation("empty")->duration, 0);
    EXPECT_TRUE(data->getAnimation("empty")->timelines().empty());
}

TEST_F(ParserFixture, BrokenFilesFailWithTheirMessagesAndCacheNothing) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"bones": [{"name": "child", "parent": "later"}, {"name": "later"}]})", "Parent bone not found: later"},
        {R"({"bones": [{"x": 1}]})", "name cannot be null."},
        {R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "nobody"}], "skins": {"default": {}}})",
         "Slot bone not found: nobody"},
        {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"skew": [{"time": 0}]}}}}})",
         "Invalid timeline type for a bone: skew (b)"},
        {R"({"bones": [{"name": "b"}], "animations": {"a": {"slots": {"b": {"color": [{"time": 0}]}}}}})",
         "Invalid timeline type for a slot: color (b)"},
        {R"({"animations": {"a": {"bones": {"ghost": {}}}}})", "Symbol not found: ghost"},
        {R"({"bones": [{"name": "eye"}], "slots": [{"name": "eye", "bone": "eye", "attachment": "eye",
            "color": "ff8000"}], "skins": {"default": {"eye": {"eye": {}}}}})",
         "Color hexidecimal length must be 8, recieved: ff8000"},
        {R"({"bones": [{"name": "b"}], "slots": [{"name": "b", "bone": "b"}]})", "Skin not found: default"},
        {R"({"bones": [{"name": "b"}], "skins": {"default": {"nobody": {}}}})", "Symbol not found: nobody"},
        {R"({"bones": [)", "parse_error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failure(c.json), c.message) << c.json;
        // An entry left by a failed read would answer the next case, which has the same id, before
        // its text was parsed.
        EXPECT_FALSE(ClipStructureParser::knownStructures().contains("broken"));
    }
    try {
        read("{oops", "broken");
    } catch (const GClipError& error) {
        // Text that is not JSON arrives as a GClipError, whose stack trace also carries the
        // offending text.
        EXPECT_EQ(error.id(), 101);
        EXPECT_NE(error.stackTrace().find("\njson: {oops"), std::string::npos);
    }
    ClipStructureParser parser(attachments.get());
    // The cast selects the overload that takes an already parsed document by pointer; a null
    // document is an ArgumentError.
    EXPECT_THROW(parser.readStructureData(static_cast<const ClipStructureParser::Json*>(nullptr), "x"), ArgumentError);
    // An empty slot colour is no colour; attachments without a loader cannot be made.
    EXPECT_NO_THROW(read(R"({"bones": [{"name": "eye"}], "slots": [{"name": "eye", "bone": "eye", "attachment":
        "eye", "color": ""}], "skins": {"default": {"eye": {"eye": {}}}}})"));
    // Without a loader the parser fails once a skin asks for an attachment, here "i" on bone "b".
    ClipStructureParser withoutLoader;
    EXPECT_THROW(withoutLoader.readStructureData(
                     R"({"bones": [{"name": "b"}], "skins": {"default": {"b": {"i": {}}}}})", "noloader"),
                 ArgumentError);
}

TEST_F(ParserFixture, OddButValidValuesAreReadLeniently) {
    const auto data = read(R"({"bones": [{"name": "b", "scaleX": "2", "rotation": null}],
        "skins": {"default": {"b": {"mesh": {"type": "mesh"}, "img": {"name": "eye", "scaleY": 3}}}},
        "animations": {"a": {"bones": {"b": {"scale": [{"time": 0, "x": 2}]}}}}})");
    // A number written as a string is converted, and a null value falls back to the default.
    EXPECT_EQ(data->symbols[0]->scaleX, 2);
    EXPECT_EQ(data->symbols[0]->rotation, 0);
    EXPECT_FALSE(data->defaultAttachmentBase->getAttachment(0, "mesh"));  // only regions are made
    // "name" takes precedence over the key: the attachment is called "img" but uses the region
    // "eye" of the page.
    EXPECT_EQ(data->defaultAttachmentBase->getAttachment(0, "img")->rendererObject()->id(), "hero.png_eye");
    // The second argument picks a pair of digits, counted from 0. Pair 3 of "0000ff80" is 80,
    // which is 128.
    EXPECT_EQ(ClipStructureParser::toColor("0000ff80", 3), 128 / 255.0);
}

}  // namespace
