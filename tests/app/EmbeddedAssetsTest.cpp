// The compiled-in files by name: every constant names its own file, the files
// this build compiles in are found and read, and the JSON memo of a level.
#include <gtest/gtest.h>

#include <set>

#include "EmbeddedFiles.h"
#include "app/EmbeddedAssets.h"
#include "runtime/desktop/SdlBitmaps.h"

namespace {

TEST(EmbeddedAssets, EveryConstantNamesItsOwnFile) {
    std::set<std::string_view> paths;
    for (const EmbeddedAsset& asset : EmbeddedAssets::all()) paths.insert(asset.path);
    EXPECT_EQ(EmbeddedAssets::all().size(), 199u);
    EXPECT_EQ(paths.size(), 199u);
    // Every compiled-in file but the presets that effects name themselves has a constant.
    for (const std::string_view path : embeddedFilePaths()) {
        if (path.starts_with("particles/") && path != EmbeddedAssets::OPEN_BOX_XML.path) continue;
        EXPECT_TRUE(paths.contains(path)) << path;
    }
}

TEST(EmbeddedAssets, TheCompiledInFilesReadAsTextsAndPictures) {
    const runtime::desktop::SdlBitmaps bitmaps;
    const std::optional<runtime::Bitmap> font = EmbeddedAssets::MarvinBoldGFX.bitmap(bitmaps);
    ASSERT_TRUE(font);
    EXPECT_GT(font->width, 0);
    for (const EmbeddedAsset& text : {EmbeddedAssets::MarvinBoldXML, EmbeddedAssets::UIXML, EmbeddedAssets::GlobalXML,
                                      EmbeddedAssets::LocalizationCZ, EmbeddedAssets::OPEN_BOX_XML}) {
        const std::optional<std::string> content = text.text();
        ASSERT_TRUE(content) << text.path;
        EXPECT_NE(content->find('<'), std::string::npos) << text.path;
    }
    EXPECT_FALSE(EmbeddedAssets::UIXML.bitmap(bitmaps));  // not a picture
}

TEST(EmbeddedAssets, GetJsonKnowsTenClipsAndKeepsWhatItRead) {
    EmbeddedAssets::clearStatic();                                          // before any call: leaves nothing behind
    EXPECT_EQ(EmbeddedAssets::getJson("An_Boost_Yellow_1"), std::nullopt);  // not one of the ten
    const std::optional<std::string> unit = EmbeddedAssets::getJson("An_Unit_Blue_1");
    EXPECT_EQ(unit, EmbeddedAssets::An_Unit_Blue_1_JSON.text());
    EXPECT_EQ(EmbeddedAssets::getJson("An_Unit_Blue_1"), unit);
    EmbeddedAssets::clearStatic();
    EXPECT_EQ(EmbeddedAssets::getJson("An_Unit_Blue_1"), unit);
}

}  // namespace
