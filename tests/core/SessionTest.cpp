/*
 * Checks what the program remembers between runs and where each value is kept: the secure store,
 * session files, text files or memory. The fixture wires the static services to one virtual
 * device, and restartProcess() initialises the session services again over it, so what survives
 * must have been written down. Some values move from one place to another when first read, which
 * is why several tests read twice. The metadata tests sit on top and check the export, reset and
 * import of numbered items.
 */
#include "core/Session.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "base/Json.h"
#include "core/Metadata.h"
#include "core/SessionData.h"
#include "core/utils/FileUtil.h"
#include "runtime/MemoryFiles.h"

namespace {

using SessionTest = coretest::CoreFixture;

TEST_F(SessionTest, FreshInstallReadsEmptyAndCountersSurviveARestart) {
    EXPECT_EQ(core::Session::getS("anything"), "");
    EXPECT_EQ(core::Session::offer_times(), 0);
    EXPECT_EQ(core::Session::store_initialized(), "");
    core::Session::setOffer_times(3);
    core::Session::setUser_rate(2.5);
    core::Session::setPID("77");
    // Drops the values held by the static session, so the checks below read what the device kept.
    restartProcess();
    EXPECT_EQ(core::Session::offer_times(), 3);
    EXPECT_EQ(core::Session::user_rate(), 2.5);
    EXPECT_EQ(core::Session::PID(), "77");
}

TEST_F(SessionTest, StoreItemsAreLengthPrefixedUtf8) {
    ASSERT_TRUE(core::Session::setS("name", "Žofia"));
    const std::string bytes = *device.secureStore().getItem("name");
    // Two bytes of length, high byte first, then the text. The name has five letters, but the
    // first takes two bytes in UTF-8, which makes 6.
    ASSERT_EQ(bytes.size(), 2u + 6u);
    EXPECT_EQ(bytes[0], '\0');
    EXPECT_EQ(bytes[1], '\x06');
    EXPECT_EQ(core::Session::getS("name"), "Žofia");
    // The size 17 is given because the literal starts with a zero byte, where a plain C string
    // would end. The prefix says 2, so the bytes after "hi" are ignored.
    device.secureStore().setItem("legacy", std::string("\x00\x02hi-and-trailing", 17));
    EXPECT_EQ(core::Session::getS("legacy"), "hi");
}

TEST_F(SessionTest, RefusedValuesKeepTheOldOne) {
    core::Session::setS("k", "old");
    EXPECT_FALSE(core::Session::setS("k", std::nullopt));
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back(), "[WARNING] setEncryptedLocalStoreString p_value is null key: k.");
    // One byte more than a two-byte length can express, whose largest value is 65535.
    EXPECT_FALSE(core::Session::setS("k", std::string(65536, 'x')));
    EXPECT_FALSE(core::Session::setS("", "v"));
    EXPECT_EQ(core::Session::getS("k"), "old");
}

TEST_F(SessionTest, WithoutAStoreValuesLiveInMemoryAndUnsetIsNull) {
    core::Session::reset();
    core::Session::initWithoutStore(device.system());
    EXPECT_EQ(core::Session::findS("k"), std::nullopt);
    // False tells that nothing was stored for good, yet the value can be read until the session
    // ends.
    EXPECT_FALSE(core::Session::setS("k", "v"));
    EXPECT_EQ(core::Session::findS("k"), "v");
}

TEST_F(SessionTest, FirstStartMarkerMovesFromTheStoreIntoItsFile) {
    core::Session::setS("store_initialized", "2");
    // The first read moves the marker: it is written to the file and cleared from the store. The
    // read at the end is therefore answered by the file.
    EXPECT_EQ(core::Session::store_initialized(), "2");
    EXPECT_EQ(files().at("session/store_initialized"), "2");
    EXPECT_EQ(core::Session::getS("store_initialized"), "");
    EXPECT_EQ(core::Session::store_initialized(), "2");
}

TEST_F(SessionTest, SocialTokenLivesOnlyInTheEncryptedStore) {
    core::Session::setSocialToken("EAAB-secret");
    for (const auto& [path, text] : files()) EXPECT_EQ(text.find("EAAB-secret"), std::string::npos) << path;
    EXPECT_EQ(core::Session::socialToken(), "EAAB-secret");

    // A token an older build left in a plain file moves into the store.
    device.secureStore().removeItem(core::Session::KEY_SOCIAL_TOKEN);
    device.files().write("session/fb_token", "EAAB-old");
    EXPECT_EQ(core::Session::socialToken(), "EAAB-old");
    // The file is emptied and not deleted, so the last read can only come from the store.
    EXPECT_EQ(files().at("session/fb_token"), "");
    EXPECT_EQ(core::Session::socialToken(), "EAAB-old");
}

TEST_F(SessionTest, PlatformFollowsTheRuntimeVersion) {
    struct Case {
        const char* version;
        const char* os;
        bool android, ios, win;
    };
    for (const Case& c :
         {Case{"AND 13,1", "Linux", true, false, false}, Case{"IOS 13,1", "iPhone", false, true, false},
          Case{"WIN 13,1", "Windows 10", false, false, true}, Case{"LNX 13,9", "Linux", false, false, false}}) {
        device.systemInfo().runtimeVersion = c.version;
        device.systemInfo().osText = c.os;
        // The session is given the system information at init, so a changed version needs a
        // restart. The first letters of the version tell the platform; the Linux one sets none of
        // the flags.
        restartProcess();
        EXPECT_EQ(core::Session::isAndroid(), c.android) << c.version;
        EXPECT_EQ(core::Session::isIOS(), c.ios) << c.version;
        EXPECT_EQ(core::Session::isMobile(), c.android || c.ios) << c.version;
        EXPECT_EQ(core::Session::isWIN(), c.win) << c.version;
    }
}

TEST_F(SessionTest, SessionFilesNeedInitAndNormaliseSeparators) {
    core::SessionData::reset();
    // Before init a save is dropped without an error and a read gives an empty text.
    core::SessionData::save("a", "x");
    EXPECT_EQ(core::SessionData::read("a"), "");
    EXPECT_TRUE(files().empty());
    core::SessionData::init(device.files());
    // Saved with a backslash and read with a slash: both name the same file.
    core::SessionData::save("dir\\key", "v");
    EXPECT_EQ(core::SessionData::read("dir/key"), "v");
    core::FileUtil::saveText("stats.json", "[1]");
    EXPECT_EQ(files().at("files/stats.json"), "[1]");
    EXPECT_EQ(core::FileUtil::readText("stats.json"), "[1]");
    EXPECT_EQ(core::FileUtil::readText("missing.json"), "");
}

// The text files (the statistics buffer, rewritten at every event) are
// written as files the game can lose with a crash of the machine, so that the
// frame never waits for the disk for them; the session's files must last.
TEST(TextFileWrites, TextFilesAreLosableAndSessionFilesLast) {
    // Notes which of the two write calls each path came through. Both pass on to the base's plain
    // write by its qualified name, so a losable write is not listed as lasting too.
    struct Recording : runtime::MemoryFiles {
        std::vector<std::string> lasting;
        std::vector<std::string> losable;
        bool write(const std::string& p_path, const std::string& p_bytes) override {
            lasting.push_back(p_path);
            return MemoryFiles::write(p_path, p_bytes);
        }
        bool writeLosable(const std::string& p_path, const std::string& p_bytes) override {
            losable.push_back(p_path);
            return MemoryFiles::write(p_path, p_bytes);
        }
    } files;
    core::FileUtil::init(files);
    core::SessionData::init(files);
    core::FileUtil::saveText("stats.json", "[]");
    core::SessionData::save("was_intro", "1");
    // The services hold the local file object and no fixture cleans up here, so they are reset
    // before it goes out of scope.
    core::FileUtil::reset();
    core::SessionData::reset();
    EXPECT_EQ(files.losable, std::vector<std::string>{"files/stats.json"});
    EXPECT_EQ(files.lasting, std::vector<std::string>{"session/was_intro"});
    EXPECT_EQ(files.contents().at("files/stats.json"), "[]");
}

TEST_F(SessionTest, MetadataMapsExportAndReset) {
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::HINT_START), "");
    EXPECT_EQ(core::Metadata::getText(1005), 0);
    core::Metadata::setText(1005, 1);
    // All shown texts share one item, a JSON object from the id, as a string, to its value. An id
    // that is not in it reads as 0.
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::TUTORIAL_TEXT), R"({"1005":1})");
    EXPECT_EQ(core::Metadata::getText(1005), 1);
    EXPECT_EQ(core::Metadata::getText(7), 0);
    core::Metadata::setDialog(3, 0);
    EXPECT_EQ(core::Metadata::getDialog(3), 0);

    core::Metadata::setItem(core::Metadata::SHOW_RATE, "1");
    core::Metadata::reset();
    const base::json::Json data = core::Metadata::exportData();
    EXPECT_FALSE(data.contains("10"));
    for (int n = 1; n <= 18; ++n) {
        // Item 10 is left out of the export. After a reset, items 1 to 6 read "0" and the others
        // are empty.
        if (n == 10) continue;
        EXPECT_EQ(data.at(std::to_string(n)), n <= 6 ? "0" : "") << n;
    }
    // The reset leaves this item alone, so the "1" set before it is still there.
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::SHOW_RATE), "1");
    EXPECT_EQ(files().at("session/was_intro"), "0");

    // The import takes item 10 although the export omits it, and turns the number 1 into the text
    // "1".
    core::Metadata::parse(base::json::Json{{"10", "2"}, {"12", 1}});
    EXPECT_EQ(core::Metadata::getItem(10), "2");
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::FIRST_WHEEL), "1");
}

}  // namespace
