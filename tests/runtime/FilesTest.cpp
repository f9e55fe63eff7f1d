#include "runtime/desktop/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/TempFolder.h"

namespace {

using runtime::desktop::Files;
namespace fs = std::filesystem;

mode_t modeOf(const fs::path& p_path) {
    struct stat info {};
    ::stat(p_path.c_str(), &info);
    return info.st_mode & 0777;
}

class FilesTest : public ::testing::Test {
protected:
    support::TempFolder m_temp;
    fs::path m_content = m_temp.path() / "content";
    Files m_files{m_temp.path() / "data" / "quillomar", m_content};

    void SetUp() override {
        fs::create_directories(m_content / "assets");
        std::ofstream(m_content / "assets" / "ui.png") << "page";
        std::ofstream(m_temp.path() / "secret.txt") << "outside";
    }
};

TEST_F(FilesTest, RefusesPathsThatLeaveTheFolderOrAreAmbiguous) {
    const std::string refused[] = {
        "",     "/etc/passwd", "..",   "../secret.txt",  "a/../../secret.txt",   "a/..", "./a", "a/./b",
        "a//b", "a/",          "a\\b", "..\\secret.txt", std::string("a\0b", 3),
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE("path \"" + path + "\"");
        EXPECT_FALSE(Files::isSafePath(path));
        EXPECT_FALSE(m_files.write(path, "x"));
        EXPECT_FALSE(m_files.read(path));
        EXPECT_FALSE(m_files.exists(path));
        EXPECT_FALSE(m_files.remove(path));
        EXPECT_FALSE(m_files.readInstalled(path));
    }
    EXPECT_EQ(*Files::readWhole(m_temp.path() / "secret.txt"), "outside");
    EXPECT_TRUE(m_files.list("..").empty());
    EXPECT_TRUE(m_files.listInstalled("../data").empty());
    for (const char* accepted : {"a", "files/stats.json", ".hidden", "a..b", "~/x", "session/was_intro"}) {
        EXPECT_TRUE(Files::isSafePath(accepted)) << accepted;
    }
}

TEST_F(FilesTest, WritesWholeOwnerOnlyFilesAndFolders) {
    ASSERT_TRUE(m_files.usable());
    EXPECT_EQ(modeOf(m_files.root()), 0700u);

    ASSERT_TRUE(m_files.write("assets/exports/ATLASES/ui.png", std::string("\x89PNG\0\x01", 6)));
    ASSERT_TRUE(m_files.write("files/stats.json", "[1,2,3]"));
    ASSERT_TRUE(m_files.write("files/stats.json", "[]"));  // replaced whole

    EXPECT_EQ(*m_files.read("files/stats.json"), "[]");
    EXPECT_EQ(*m_files.read("assets/exports/ATLASES/ui.png"), std::string("\x89PNG\0\x01", 6));
    EXPECT_EQ(modeOf(m_files.root() / "files" / "stats.json"), 0600u);
    EXPECT_EQ(modeOf(m_files.root() / "assets" / "exports"), 0700u);
    EXPECT_FALSE(m_files.read("files/missing.json"));

    // Listings are sorted, mark folders, and show no temporary files.
    EXPECT_EQ(m_files.list(""), (std::vector<std::string>{"assets/", "files/"}));
    EXPECT_EQ(m_files.list("files"), (std::vector<std::string>{"stats.json"}));
    EXPECT_GT(m_files.freeSpace(), 0u);
}

TEST_F(FilesTest, RemovesFilesAndWholeFolders) {
    ASSERT_TRUE(m_files.write("assets/version.txt", "13.9.5.5029"));
    ASSERT_TRUE(m_files.write("assets/exports/a.png", "a"));
    ASSERT_TRUE(m_files.write("files/stats.json", "[]"));

    EXPECT_TRUE(m_files.remove("files/stats.json"));
    EXPECT_FALSE(m_files.remove("files/stats.json"));
    EXPECT_TRUE(m_files.remove("assets"));
    EXPECT_FALSE(m_files.exists("assets/version.txt"));
    EXPECT_FALSE(m_files.exists("assets"));
    EXPECT_TRUE(m_files.exists("files"));
}

TEST_F(FilesTest, ReadsInstalledContentButNeverWritesIt) {
    EXPECT_EQ(*m_files.readInstalled("assets/ui.png"), "page");
    EXPECT_EQ(m_files.listInstalled("assets"), (std::vector<std::string>{"ui.png"}));
    EXPECT_FALSE(m_files.readInstalled("assets/none.png"));
    // The storage and the installed content are separate folders.
    EXPECT_FALSE(m_files.read("assets/ui.png"));
}

TEST(FilesRoot, FollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(Files::defaultRoot(), fs::path("/srv/data/quillomar"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Files::defaultRoot().filename(), "quillomar");
    EXPECT_EQ(Files::defaultRoot().parent_path().filename(), "share");
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
