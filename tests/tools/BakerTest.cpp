/*
 * Bakes small copies of the fixture content and checks the files that come out: atlas pages and
 * their XML, clip pages with text atlases, fonts, copied files and the table of compiled-in files.
 * Each fixture test starts from a fresh content folder, may edit it through write and source,
 * calls bake, and reads the results back from the output folder. Baking again into the same output
 * folder is how the tests see which sources count as changed. The last test does no bake of its
 * own and compares the program's embedded files with the baked content on disk.
 */
#include "Baker.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "BakeError.h"
#include "EmbeddedFiles.h"
#include "Files.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Both coordinates must lie inside the picture. In one 16 wide, pixel (3, 2) starts at byte (2
    // * 16 + 3) * 4 = 140.
    std::array<int, 4> at(int p_x, int p_y) const {
        const std::uint8_t* p = &rgba[(size_t(p_y) * width + p_x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// libpng's simplified reader works in two steps: the first call fills in the size, then the format
// is chosen before the buffer is measured and the second call converts into it. A failed step
// fails the test but does not stop it.
Png decode(const fs::path& p_file) {
    const std::string bytes = baker::readFile(p_file);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) << p_file;
    image.format = PNG_FORMAT_RGBA;
    Png png{int(image.width), int(image.height), std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr));
    return png;
}

// Creates missing folders and replaces an existing file. The stream is a temporary, so the file is
// closed before this returns and a bake right after sees all of it. Returning the text lets a test
// keep it for comparison.
std::string write(const fs::path& p_file, const std::string& p_text) {
    fs::create_directories(p_file.parent_path());
    std::ofstream(p_file, std::ios::binary) << p_text;
    return p_text;
}

// A copy of the fixture content, baked into a folder of its own.
class BakerTest : public ::testing::Test {
protected:
    // A folder of this run's own, so that runs of the same test side by side
    // do not bake into one another's.
    void SetUp() override {
        m_root = m_folder.path();
        // The test of bad sources calls SetUp again for each case, so whatever earlier runs left
        // must go before the fixture is copied in.
        for (const auto& entry : fs::directory_iterator(m_root)) fs::remove_all(entry.path());
        fs::copy(fs::path(std::getenv("QUILLOMAR_SOURCE_DIR")) / "tests/tools/fixtures/content", m_root / "content",
                 fs::copy_options::recursive);
    }

    // The output name also names the table: "again" gives the folder again and the file
    // again_embedded.cpp. The returned baker has already run, so rebaked() can be read at once; a
    // BakeError passes through to the test.
    baker::Baker bake(const std::string& p_out = "out") {
        baker::Baker baker({m_root / "content", m_root / p_out, m_root / (p_out + "_embedded.cpp")});
        baker.run();
        return baker;
    }
    fs::path out(const std::string& p_path) const { return m_root / "out" / p_path; }
    fs::path source(const std::string& p_path) const { return m_root / "content" / p_path; }

    support::TempFolder m_folder;
    fs::path m_root;
};

// The nodes are handles into the document, which must outlive the map. If two regions shared a
// name, the later one would win.
std::map<std::string, pugi::xml_node> subTextures(const pugi::xml_document& p_document) {
    std::map<std::string, pugi::xml_node> result;
    for (pugi::xml_node node : p_document.child("TextureAtlas").children("SubTexture")) {
        result[node.attribute("name").value()] = node;
    }
    return result;
}

TEST_F(BakerTest, AtlasesAreTrimmedPackedAndDrawnWithSharedDefinitionsAndVariants) {
    bake();
    pugi::xml_document alpha;
    ASSERT_TRUE(alpha.load_file(out("exports/ATLASES/alpha.xml").c_str()));
    EXPECT_STREQ(alpha.child("TextureAtlas").attribute("imagePath").value(), "alpha.png");
    auto regions = subTextures(alpha);
    // Counted before the lookups below, because the map's [] adds an empty node for a missing
    // name.
    ASSERT_EQ(regions.size(), 3u);
    const Png page = decode(out("exports/ATLASES/alpha.png"));

    // The square's transparent margin of 2 px is trimmed, its frame kept.
    pugi::xml_node square = regions["square"];
    // The 10 px canvas less 2 px on each side leaves 6; the negative frame offsets put the region
    // back at its place in the canvas.
    EXPECT_EQ(square.attribute("width").as_int(), 6);
    EXPECT_EQ(square.attribute("frameX").as_int(), -2);
    EXPECT_EQ(square.attribute("frameY").as_int(), -2);
    EXPECT_EQ(square.attribute("frameWidth").as_int(), 10);
    EXPECT_EQ(square.attribute("frameHeight").as_int(), 10);
    const int sx = square.attribute("x").as_int(), sy = square.attribute("y").as_int();
    EXPECT_EQ(page.at(sx + 3, sy + 3), (std::array<int, 4>{255, 0, 0, 255})) << "the shared gradient is drawn";
    // The border repeats the edge, so filtering never reaches a neighbour.
    EXPECT_EQ(page.at(sx - 2, sy - 1), (std::array<int, 4>{255, 0, 0, 255}));
    // The region covers sx to sx + 5, so this reads the second border pixel to its right.
    EXPECT_EQ(page.at(sx + 7, sy + 5), (std::array<int, 4>{255, 0, 0, 255}));

    // A picture without margins has no frame attributes; its variant swaps the colour.
    pugi::xml_node tile = regions["tile"];
    EXPECT_FALSE(tile.attribute("frameX"));
    EXPECT_EQ(tile.attribute("width").as_int(), 8);
    EXPECT_EQ(page.at(tile.attribute("x").as_int() + 4, tile.attribute("y").as_int() + 4),
              (std::array<int, 4>{0, 0, 255, 255}));
    pugi::xml_node green = regions["tile_green"];
    EXPECT_EQ(page.at(green.attribute("x").as_int() + 4, green.attribute("y").as_int() + 4),
              (std::array<int, 4>{0, 255, 0, 255}));

    // A region in a sub-folder is named by its file; <use> finds the shared shape.
    pugi::xml_document beta;
    ASSERT_TRUE(beta.load_file(out("exports/ATLASES/beta.xml").c_str()));
    pugi::xml_node dot = subTextures(beta)["dot"];
    ASSERT_TRUE(dot);
    EXPECT_EQ(
        decode(out("exports/ATLASES/beta.png")).at(dot.attribute("x").as_int() + 1, dot.attribute("y").as_int() + 1),
        (std::array<int, 4>{0, 255, 255, 255}));

    EXPECT_TRUE(fs::is_regular_file(out("sheets/alpha.png")));
    EXPECT_TRUE(fs::is_regular_file(out("default/pic.png")));
    EXPECT_EQ(decode(out("default/pic.png")).at(4, 2), (std::array<int, 4>{0x10, 0x20, 0x30, 255}));
}

TEST_F(BakerTest, ClipPagesGetATextAtlasOfWholeUnrotatedParts) {
    bake();
    const std::string atlas = baker::readFile(out("exports/ANIMATION/UNITS/An_Test/An_Test.atlas"));
    const Png page = decode(out("exports/ANIMATION/UNITS/An_Test/An_Test.png"));
    const std::string header = "\nAn_Test.png\nsize: " + std::to_string(page.width) + "," +
                               std::to_string(page.height) +
                               "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    ASSERT_EQ(atlas.substr(0, header.size()), header);

    // Parts keep their canvas (no trim), and the page stores straight alpha.
    const size_t arm = atlas.find("arm\n  rotate: false\n  xy: ");
    ASSERT_NE(arm, std::string::npos) << atlas;
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(atlas.c_str() + arm, "arm\n  rotate: false\n  xy: %d, %d", &x, &y), 2);
    // Searching from arm keeps an earlier part's matching lines from satisfying this.
    EXPECT_NE(atlas.find("  size: 4, 4\n  orig: 4, 4\n  offset: 0, 0\n  index: -1\n", arm), std::string::npos);
    // A clear corner pixel shows the canvas was not cut down to the ink.
    EXPECT_EQ(page.at(x, y)[3], 0);
    const auto half = page.at(x + 1, y + 1);
    // A half-transparent red keeps 255 here; with premultiplied alpha it would be about 128.
    EXPECT_EQ(half[0], 255);
    EXPECT_NEAR(half[3], 128, 1);
    EXPECT_NE(atlas.find("body\n  rotate: false\n"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(out("exports/ANIMATION/UNITS/An_Test/An_Test.json")));
}

TEST_F(BakerTest, APageFileNamesTheClipPageAfterItselfNotItsFolder) {
    // Map characters: each has its own JSON, all share one page named apart from their folder.
    fs::create_directories(source("art/clips/DISEASES/01"));
    fs::create_directories(source("clips/DISEASES/01"));
    fs::copy(source("art/clips/UNITS/An_Test"), source("art/clips/DISEASES/01"));
    write(source("art/clips/DISEASES/01/page.json"), R"({"page": "1_Shared"})");
    fs::copy(source("clips/UNITS/An_Test/An_Test.json"), source("clips/DISEASES/01/Cat_1.json"));
    fs::copy(source("clips/UNITS/An_Test/An_Test.json"), source("clips/DISEASES/01/Knight_1.json"));
    bake();
    const std::string atlas = baker::readFile(out("exports/ANIMATION/DISEASES/01/1_Shared.atlas"));
    EXPECT_EQ(atlas.rfind("\n1_Shared.png\nsize: ", 0), 0U) << atlas;
    EXPECT_NE(atlas.find("arm\n  rotate: false\n"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(out("exports/ANIMATION/DISEASES/01/1_Shared.png")));
    EXPECT_FALSE(fs::exists(out("exports/ANIMATION/DISEASES/01/01.png")));
    EXPECT_TRUE(fs::is_regular_file(out("exports/ANIMATION/DISEASES/01/Cat_1.json")));
    EXPECT_TRUE(fs::is_regular_file(out("exports/ANIMATION/DISEASES/01/Knight_1.json")));

    // Renaming the page rebakes it under its new name.
    write(source("art/clips/DISEASES/01/page.json"), R"({"page": "1_Renamed"})");
    // Baked over the earlier output, so only the clip whose page file changed is redone, and the
    // atlas under its old name must go.
    EXPECT_EQ(bake().rebaked(), (std::vector<std::string>{"clip:DISEASES/01"}));
    EXPECT_TRUE(fs::is_regular_file(out("exports/ANIMATION/DISEASES/01/1_Renamed.atlas")));
    EXPECT_FALSE(fs::exists(out("exports/ANIMATION/DISEASES/01/1_Shared.atlas")));
}

TEST_F(BakerTest, FontHoldsItsCharactersWithOutlineAndLightFill) {
    bake();
    pugi::xml_document font;
    ASSERT_TRUE(font.load_file(out("exports/FONTS/tiny.fnt").c_str()));
    const pugi::xml_node common = font.child("font").child("common");
    const Png page = decode(out("exports/FONTS/tiny.png"));
    EXPECT_EQ(common.attribute("scaleW").as_int(), page.width);
    const int lineHeight = common.attribute("lineHeight").as_int();
    std::map<unsigned, pugi::xml_node> chars;
    for (pugi::xml_node c : font.child("font").child("chars").children("char")) chars[c.attribute("id").as_uint()] = c;
    // The description's characters, the blanks, and the mark for a character the font lacks.
    const unsigned MISSING_MARK = 0xFFFD;
    EXPECT_EQ((std::vector<unsigned>{32, 65, 98, 160, 8364, MISSING_MARK}.size()), chars.size());
    for (unsigned id : {32u, 65u, 98u, 160u, 8364u, MISSING_MARK}) EXPECT_TRUE(chars.contains(id)) << id;
    // Lines hold every glyph, and the tallest one reaches the line's top.
    int highest = lineHeight;
    for (const auto& [id, c] : chars) {
        // Blanks have no picture, so their offsets say nothing about the line.
        if (c.attribute("width").as_int() == 0) continue;
        EXPECT_GE(c.attribute("yoffset").as_int(), 0) << id;
        EXPECT_LE(c.attribute("yoffset").as_int() + c.attribute("height").as_int(), lineHeight) << id;
        highest = std::min(highest, c.attribute("yoffset").as_int());
    }
    EXPECT_EQ(highest, 0);
    EXPECT_GT(common.attribute("base").as_int(), lineHeight / 2);
    EXPECT_EQ(chars[160].attribute("width").as_int(), 0);
    EXPECT_GT(chars[160].attribute("xadvance").as_int(), 0);

    // Along the middle row of "A" the ink starts dark (outline) and turns white (fill).
    const pugi::xml_node a = chars[65];
    const int ax = a.attribute("x").as_int(), ay = a.attribute("y").as_int();
    // Three quarters of the way down the glyph: a height of 20 gives row 15. The product comes
    // before the division, as 3 / 4 alone is 0 in whole numbers.
    const int row = ay + a.attribute("height").as_int() * 3 / 4;
    bool dark = false, white = false;
    for (int x = ax; x < ax + a.attribute("width").as_int(); ++x) {
        const auto p = page.at(x, row);
        if (p[3] == 255 && p[0] < 40) dark = true;
        // White counts only after dark has been seen, which proves that outline lies to the left
        // of fill.
        if (p[3] == 255 && p[0] > 240 && dark) white = true;
    }
    EXPECT_TRUE(dark && white);

    // The mark is an empty box: inked at its edges, clear in its middle.
    const pugi::xml_node mark = chars[MISSING_MARK];
    const int mx = mark.attribute("x").as_int(), my = mark.attribute("y").as_int();
    const int mw = mark.attribute("width").as_int(), mh = mark.attribute("height").as_int();
    // A box larger than this keeps the samples 1 px from the edge apart from the one in the
    // middle: at width 5 they are columns 1 and 2.
    ASSERT_GT(mw, 4);
    ASSERT_GT(mh, 4);
    EXPECT_EQ(page.at(mx + mw / 2, my + mh / 2)[3], 0) << "clear inside";
    EXPECT_EQ(page.at(mx + mw / 2, my + 1)[3], 255) << "inked along its top";
    EXPECT_EQ(page.at(mx + 1, my + mh / 2)[3], 255) << "inked along its side";
}

TEST_F(BakerTest, SameSourcesGiveTheSameBytesAndOnlyChangesAreRebaked) {
    bake("out");
    // A second, empty output folder forces a full bake, so equal bytes cannot come from skipped
    // work.
    bake("again");
    for (const auto& entry : fs::recursive_directory_iterator(m_root / "out")) {
        if (!entry.is_regular_file()) continue;
        const fs::path other = m_root / "again" / fs::relative(entry.path(), m_root / "out");
        EXPECT_EQ(baker::readFile(entry.path()), baker::readFile(other)) << entry.path();
    }

    EXPECT_TRUE(bake().rebaked().empty());
    const std::string stamp = baker::readFile(out("stamp.txt"));
    write(
        source("art/atlases/alpha/tile.svg"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="8"><rect width="9" height="8" fill="#0000ff"/></svg>)");
    EXPECT_EQ(bake().rebaked(), std::vector<std::string>{"atlas:alpha"});
    EXPECT_NE(baker::readFile(out("stamp.txt")), stamp);

    // A changed shared definition redraws every picture; a removed source takes its output along.
    write(source("art/shared/extra.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)");
    fs::remove(source("art/single/default/pic.svg"));
    // The list is compared in order. The deleted picture is not in it, because nothing is baked
    // for it, and neither is the font, which a change to the shared drawings must leave alone.
    EXPECT_EQ(bake().rebaked(), (std::vector<std::string>{"atlas:alpha", "atlas:beta", "clip:UNITS/An_Test"}));
    EXPECT_FALSE(fs::exists(out("default/pic.png")));
}

TEST_F(BakerTest, ABadSourceFailsNamingIt) {
    // Left open on purpose: the cases that use it add the size attributes and close the tag.
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" )svg";
    struct Case {
        const char* file;
        std::string text;
        const char* reason;
    };
    // A case either adds a file or replaces one of the fixture's. For example, the single picture
    // exports/ATLASES/alpha.svg would bake to the same alpha.png as the alpha atlas, and the error
    // must name the single picture.
    const Case cases[] = {
        {"art/atlases/alpha/broken.svg", svg + R"svg(width="4" height="4"><rect></svg>)svg", "malformed SVG"},
        {"art/shared/broken.svg", "<svg><defs>", "malformed SVG"},
        {"art/atlases/alpha/flat.svg", svg + R"svg(width="4" height="0"/>)svg", "not a positive size"},
        {"art/atlases/alpha/sized.svg", svg + R"svg(width="4mm" height="4"/>)svg", "not in pixels"},
        {"art/single/lost.svg", svg + R"svg(width="4" height="4"><rect fill="url(#nowhere)"/></svg>)svg",
         "missing definition #nowhere"},
        {"art/atlases/beta/lost.svg", svg + R"svg(width="4" height="4"><use href="#gone"/></svg>)svg",
         "missing definition #gone"},
        {"art/atlases/alpha/twice.svg", svg + R"svg(width="4" height="4"><rect id="solid_red"/></svg>)svg",
         "#solid_red is defined twice"},
        {"art/atlases/alpha/tile.variants.json", R"svg({"_red": {"blue": "#ff0000"}})svg", "malformed variants"},
        {"art/single/exports/ATLASES/alpha.svg", svg + R"svg(width="4" height="4"/>)svg",
         "bakes to exports/ATLASES/alpha.png, which another source also bakes to"},
        {"art/atlases/huge/wide.svg", svg + R"svg(width="2100" height="4"><rect width="2100" height="4"/></svg>)svg",
         "does not fit"},
        {"clips/UNITS/An_Test/An_Test.json", R"svg({"skins": {"default": {"root": {"leg": {"width": 1}}}}})svg",
         "\"leg\" is not a part of the page UNITS/An_Test"},
        {"clips/UNITS/An_Other/An_Other.json", "{}", "its page has no parts in art/clips/UNITS/An_Other"},
        {"art/clips/UNITS/An_Test/page.json", R"({"page": "../elsewhere"})", "not a plain file name"},
        {"art/clips/UNITS/An_Test/page.json", R"({"name": "An_Test"})", "page name is missing"},
        {"fonts/tiny.json", R"svg({"characters": "A\u4e00\uffff"})svg", "no glyph for U+FFFF"},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, as a broken file left from the one before could fail the
        // bake first.
        SetUp();
        write(source(c.file), c.text);
        try {
            bake();
            // Reached only when nothing was thrown; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << c.file << " was baked";
        } catch (const baker::BakeError& error) {
            // A page overflow belongs to the atlas as a whole, so its error names the folder
            // art/atlases/huge; the others name the written file. The reason is wrapped in a
            // string_view because two plain char pointers would compare by address.
            const fs::path expected =
                std::string_view(c.reason) == "does not fit" ? source(c.file).parent_path() : source(c.file);
            EXPECT_EQ(error.file(), expected) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << error.what();
        }
    }
}

TEST_F(BakerTest, PlainFilesAreCopiedWithoutRecipesAndNotes) {
    // The length of 5 keeps the zero byte and what follows it; without it the string would end
    // after ID3, and the copying of binary data would go untested.
    const std::string sound = write(source("audio/sfx_pop_01.mp3"), std::string("ID3\0\xff", 5));
    write(source("audio/src/recipe.py"), "print()");
    const std::string level = write(source("levels/level_1.xml"), "<level/>");
    write(source("levels/README.md"), "notes");
    bake();
    EXPECT_EQ(baker::readFile(out("exports/AUDIO/sfx_pop_01.mp3")), sound);
    EXPECT_EQ(baker::readFile(out("definitions/levels/level_1.xml")), level);
    EXPECT_FALSE(fs::exists(out("exports/AUDIO/src")));
    EXPECT_FALSE(fs::exists(out("definitions/levels/README.md")));
}

TEST_F(BakerTest, CompiledInFilesMustBeBakedAndInsideTheContent) {
    bake();
    const std::string table = baker::readFile(m_root / "out_embedded.cpp");
    EXPECT_NE(table.find("// exports/ATLASES/alpha.xml"), std::string::npos);
    EXPECT_NE(table.find("// exports/FONTS/tiny.fnt"), std::string::npos);
    // The first path is one that no source bakes to, the second climbs out of the content folder.
    for (const char* line : {"exports/FONTS/none.png", "../secret.txt"}) {
        write(source("embedded.txt"), std::string(line) + "\n");
        EXPECT_THROW(bake(), baker::BakeError) << line;
    }
}

// The game's own table: every byte of a binary file comes back out of the program.
TEST(EmbeddedFiles, TheProgramHoldsTheListedFilesByteForByte) {
    const fs::path baked = QUILLOMAR_BAKED_CONTENT;
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_FALSE(embeddedFilePaths().empty());
    for (std::string_view path : embeddedFilePaths()) {
        const auto bytes = embeddedFile(path);
        ASSERT_TRUE(bytes) << path;
        EXPECT_EQ(*bytes, baker::readFile(baked / path)) << path;
    }
    EXPECT_FALSE(embeddedFile("exports/FONTS/nothing.png"));
}

}  // namespace
