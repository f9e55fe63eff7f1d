// The asset cache on the virtual device's storage: off, lookups, the room it
// leaves, unsafe paths from anywhere, and copies that were cut short.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/LoaderFixture.h"

namespace loadertest {
namespace {

using core::AssetsCache;
using core::CacheStruct;

// Starts each test with the cache and the packaged assets switched on, over storage kept in memory
// that tests can fill, limit or make read-only.
class AssetsCacheTest : public LoaderFixture {
protected:
    void SetUp() override {
        LoaderFixture::SetUp();
        AssetsCache::init(&device->files());
        AssetsCache::setEnabled(true);
        AssetsCache::setAssetsFromPackageEnabled(true);
    }
    runtime::MemoryFiles& files() { return device->memoryFiles(); }
    // A packaged file has to be installed and listed as well, because lookups find it through the
    // assetsFromPackage() table.
    void package(const std::string& p_path, const std::string& p_bytes) {
        files().install(p_path, p_bytes);
        AssetsCache::assetsFromPackage()[p_path] = "assets/" + p_path;
    }
};

TEST_F(AssetsCacheTest, OffItTouchesNothing) {
    AssetsCache::setEnabled(false);
    files().write("assets/version.txt", "1");
    package("a.png", png);
    EXPECT_EQ(AssetsCache::getVersion(), "");
    EXPECT_EQ(AssetsCache::getCacheStruct("a.png").type, CacheStruct::CACHE_TYPE_NONE);
    std::string bytes = png;
    AssetsCache::saveByteArray(bytes, "b.png");
    // When nothing is saved because the cache is off, the caller's bytes are emptied. The same
    // happens for lack of room and for a refused path, but not after a failed write.
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(files().exists("assets/b.png"));
}

TEST_F(AssetsCacheTest, TheCacheFolderWinsOverThePackageAndEmptyCountsAsMissing) {
    package("a.png", png);
    EXPECT_EQ(AssetsCache::getCacheStruct("a.png").type, CacheStruct::CACHE_TYPE_APK_PACKAGE);
    const std::string other = png + "";  // a second whole PNG, told apart by where it came from
    files().write("assets/a.png", other);
    const CacheStruct cached = AssetsCache::getCacheStruct("a.png");
    // The bytes equal the packaged ones, so the type is what shows that the cache folder was asked
    // first.
    EXPECT_TRUE(cached.isCachedInLocalStorage());
    EXPECT_EQ(cached.byteArray, other);
    package("empty.png", "");
    // A packaged file of zero bytes is listed, yet the lookup treats it as not cached.
    EXPECT_FALSE(AssetsCache::getCacheStruct("empty.png").isCached());
    EXPECT_FALSE(AssetsCache::getCacheStruct("never.png").byteArray);
}

TEST_F(AssetsCacheTest, ACopyCutShortIsDroppedAndThePackageServes) {
    package("a.png", png);
    files().write("assets/a.png", png.substr(0, png.size() / 2));
    const CacheStruct found = AssetsCache::getCacheStruct("a.png");
    EXPECT_EQ(found.type, CacheStruct::CACHE_TYPE_APK_PACKAGE);
    EXPECT_EQ(found.byteArray, png);
    // The damaged copy is deleted during the lookup, so later lookups do not run into it again.
    EXPECT_FALSE(files().exists("assets/a.png"));
}

TEST_F(AssetsCacheTest, ItLeavesAMillionBytesFreeAndWarnsOnce) {
    const std::string bytes(100, 'x');
    // Saving 100 bytes leaves exactly 1,000,000 free, which is just enough. One byte less, as set
    // further down, would leave 999,999 and the save is refused.
    files().setFreeSpace(100 + 1'000'000);
    std::string fits = bytes;
    AssetsCache::saveByteArray(fits, "fits.png");
    EXPECT_EQ(fits, bytes);
    EXPECT_TRUE(files().exists("assets/fits.png"));
    files().setFreeSpace(100 + 999'999);
    for (const char* path : {"no1.png", "no2.png"}) {
        std::string tooBig = bytes;
        AssetsCache::saveByteArray(tooBig, path);
        EXPECT_TRUE(tooBig.empty());
        EXPECT_FALSE(files().exists(std::string("assets/") + path));
    }
    // Two saves were refused, but the message appears once.
    EXPECT_EQ(count("[WARNING] Save.saveByteArray: not enough available space"), 1);
}

TEST_F(AssetsCacheTest, AFailedWriteIsAWarningAndKeepsTheBytes) {
    files().setWritable(false);
    std::string bytes = png;
    AssetsCache::saveByteArray(bytes, "a.png");
    // Unlike a refused save, a failed write leaves the bytes with the caller, who can still use
    // the asset.
    EXPECT_EQ(bytes, png);
    EXPECT_EQ(count("[WARNING] [Cach] could not write the cached copy of a.png"), 1);
}

TEST_F(AssetsCacheTest, PathsOutsideTheCacheAreRefusedEverywhere) {
    // Lies beside the cache folder, where a path with ".." could reach it.
    files().write("session/token", "secret");
    files().write("assets/keep.png", png);
    // An absolute path, parent steps at the start and further inside, the same with backslashes, a
    // drive letter and an empty path. Each goes through lookup, save, local check and change list.
    for (const std::string path : {"/etc/passwd", "../session/token", "exports/../../session/token",
                                   "exports\\..\\..\\session\\token", "C:/x.png", ""}) {
        SCOPED_TRACE(path);
        // Emptied for each path, so the four messages expected below belong to this path alone.
        lines.clear();
        EXPECT_FALSE(AssetsCache::getCacheStruct(path).isCached());
        std::string bytes = "x";
        AssetsCache::saveByteArray(bytes, path);
        EXPECT_TRUE(bytes.empty());
        EXPECT_FALSE(AssetsCache::isCachedInLocalStorage(path));
        const nlohmann::ordered_json changes = {
            {"from_version", "3"}, {"to_version", "4"}, {"file_changes", {{{"file_path", path}}}}};
        AssetsCache::handleCdnResponse("art", &changes);
        EXPECT_GE(lines.size(), 4u);  // each operation said it refused the path
    }
    EXPECT_EQ(files().read("session/token"), "secret");
    // An empty path in a change list must not be taken for the cache folder itself, which would
    // delete this file too.
    EXPECT_TRUE(files().exists("assets/keep.png"));
}

TEST_F(AssetsCacheTest, AChangeListDeletesItsFilesOrEverything) {
    files().write("assets/a.png", png);
    files().write("assets/b.png", png);
    // Versions may come as numbers or as strings. The second change has no file_path and is passed
    // over without stopping the rest.
    const nlohmann::ordered_json one = {
        {"from_version", 3}, {"to_version", 4}, {"file_changes", {{{"file_path", "a.png"}}, {{"other", 1}}}}};
    AssetsCache::handleCdnResponse("art", &one);
    EXPECT_FALSE(files().exists("assets/a.png"));
    EXPECT_TRUE(files().exists("assets/b.png"));
    EXPECT_EQ(count("[INFO] CDN: changed file -> a.png (true)"), 1);
    EXPECT_EQ(AssetsCache::getCdnVersion("art"), "4");

    // A from_version of 0 drops the whole cache folder, whatever files the list names: b.png goes
    // although only "x" is listed.
    const nlohmann::ordered_json all = {
        {"from_version", "0"}, {"to_version", "5"}, {"file_changes", {{{"file_path", "x"}}}}};
    AssetsCache::handleCdnResponse("art", &all);
    EXPECT_FALSE(files().exists("assets"));

    const nlohmann::ordered_json broken = {{"to_version", "6"}};
    AssetsCache::handleCdnResponse("art", &broken);
    EXPECT_EQ(count("[WARNING] handleCdnResponse - !from_version"), 1);
    // A response without from_version is dropped with a warning, so the version noted before
    // stays.
    EXPECT_EQ(AssetsCache::getCdnVersion("art"), "5");
}

TEST_F(AssetsCacheTest, ThePackagedTutorialFilesAreListed) {
    files().install("embedded_assets/tutorial_mine_assets/a/b.png", png);
    files().install("embedded_assets/tutorial_mine_assets/c.png", png);
    AssetsCache::initAssetsFromPackage();
    // Keys are relative to the tutorial folder and keep their subfolders, so "a/b.png" leads to
    // the full packaged path.
    EXPECT_EQ(AssetsCache::assetsFromPackage()["a/b.png"], "embedded_assets/tutorial_mine_assets/a/b.png");
    EXPECT_EQ(AssetsCache::getCacheStruct("c.png").byteArray, png);
}

}  // namespace
}  // namespace loadertest
