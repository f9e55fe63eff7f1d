// Zip archives read from bytes and from an address: entries by name, the
// state while loading, and archives that are damaged.
#include <gtest/gtest.h>

#include <zlib.h>

#include "core/ZIPLoader.h"
#include "support/VirtualDevice.h"

namespace {

// Zip fields are little-endian: 0x1234 is written as 34 12.
void put16(std::string& p_out, unsigned p_value) {
    p_out += static_cast<char>(p_value & 0xFF);
    p_out += static_cast<char>((p_value >> 8) & 0xFF);
}
void put32(std::string& p_out, unsigned long p_value) {
    // The low half goes first, which keeps all four bytes little-endian. The signature 0x04034b50
    // thus becomes 50 4B 03 04.
    put16(p_out, static_cast<unsigned>(p_value & 0xFFFF));
    put16(p_out, static_cast<unsigned>((p_value >> 16) & 0xFFFF));
}

std::string deflateRaw(const std::string& p_text) {
    z_stream stream{};
    // Negative window bits ask zlib for a raw deflate stream without its own header and checksum,
    // which is the form a zip entry holds.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // Tiny or incompressible input can grow when deflated. The spare 64 bytes let the single
    // Z_FINISH call below complete for the short texts used here.
    std::string out(p_text.size() + 64, '\0');
    // zlib may declare next_in without const but does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p_text.data()));
    stream.avail_in = static_cast<uInt>(p_text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// An archive as any zip tool writes it: local entries, then the directory.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& p_files, bool p_deflate) {
    std::string archive, directory;
    for (const auto& [name, content] : p_files) {
        const std::string stored = p_deflate ? deflateRaw(content) : content;
        // The checksum covers the uncompressed content with either method, so a reader can check
        // what it unpacked.
        const unsigned long crc =
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
        // Taken before the local header is appended, because the directory entry must point at the
        // start of that header.
        const unsigned long offset = archive.size();
        put32(archive, 0x04034b50);
        put16(archive, 20);
        put16(archive, 0);
        // Method 8 is deflate and 0 is stored. The directory entry below has to repeat the same
        // method, checksum and sizes.
        put16(archive, p_deflate ? 8 : 0);
        put32(archive, 0);
        put32(archive, crc);
        put32(archive, stored.size());
        put32(archive, content.size());
        put16(archive, static_cast<unsigned>(name.size()));
        put16(archive, 0);
        archive += name + stored;
        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, 0);
        put16(directory, p_deflate ? 8 : 0);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, stored.size());
        put32(directory, content.size());
        put16(directory, static_cast<unsigned>(name.size()));
        // Lengths of the extra field and comment, the disk number and the internal attributes, all
        // zero. The external attributes follow as one 32-bit zero.
        for (int i = 0; i < 4; ++i) put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += name;
    }
    // The end record needs the place where the directory begins, so it is noted before the
    // directory is appended.
    const unsigned long start = archive.size();
    archive += directory;
    // The end record closes the archive, and readers start from it to find the directory. The
    // entry count appears twice, for this disk and for the whole archive.
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, static_cast<unsigned>(p_files.size()));
    put16(archive, static_cast<unsigned>(p_files.size()));
    put32(archive, directory.size());
    put32(archive, start);
    put16(archive, 0);
    return archive;
}

class ZIPLoaderTest : public ::testing::Test {
public:
    // The handlers are public because a test class derived from the fixture may not form a pointer
    // to a protected member through the fixture's name.
    void onLoaded(core::ZIPLoader* p_loader) { loaded.push_back(p_loader); }
    void onFailed(core::ZIPLoader* p_loader) { failed.push_back(p_loader); }

protected:
    std::vector<core::ZIPLoader*> loaded, failed;
};

TEST_F(ZIPLoaderTest, EntriesAreFoundByNameTheFirstOfTwinsWinning) {
    for (const bool deflated : {false, true}) {
        SCOPED_TRACE(deflated);
        base::Owned<core::ZIPLoader> zip = base::makeOwned<core::ZIPLoader>();
        zip->onLoaded().add(this, &ZIPLoaderTest::onLoaded);
        const std::string text(300, 'q');
        zip->loadFromLocalFile("tutorial.zip",
                               zipOf({{"a.txt", text}, {"dir/b.png", "B"}, {"a.txt", "second"}}, deflated));
        // Loading from bytes is complete when the call returns, so no frames are needed.
        EXPECT_TRUE(zip->isLoaded());
        EXPECT_FALSE(zip->isLoading());
        EXPECT_EQ(zip->getId(), "tutorial.zip");
        EXPECT_EQ(zip->getByteArray("a.txt"), text);
        EXPECT_EQ(zip->getByteArray("dir/b.png"), "B");
        // An entry is found only by its full name, folder included.
        EXPECT_EQ(zip->getByteArray("b.png"), std::nullopt);
        ASSERT_FALSE(loaded.empty());
        // The list is shared by both passes, so the newest entry is compared with this pass's
        // loader.
        EXPECT_EQ(loaded.back(), zip.get());
    }
}

TEST_F(ZIPLoaderTest, FromAnAddressItIsLoadingUntilTheAnswerComes) {
    support::VirtualDevice device;
    device.scriptedHttp().route("http://assets.test/pack.zip",
                                runtime::HttpResponse{200, zipOf({{"x", "1"}}, true), ""});
    base::Owned<core::ZIPLoader> zip = base::makeOwned<core::ZIPLoader>(&device.http());
    zip->onLoaded().add(this, &ZIPLoaderTest::onLoaded);
    zip->loadUrl("http://assets.test/pack.zip");
    EXPECT_TRUE(zip->isLoading());
    // Asking for an entry too early gives an empty result and does not disturb the load.
    EXPECT_EQ(zip->getByteArray("x"), std::nullopt);
    device.runFrames(2);
    EXPECT_TRUE(zip->isLoaded());
    EXPECT_EQ(zip->getByteArray("x"), "1");
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(ZIPLoaderTest, ADamagedOrMissingArchiveReportsFailure) {
    support::VirtualDevice device;  // nothing routed: the address does not answer
    base::Owned<core::ZIPLoader> zip = base::makeOwned<core::ZIPLoader>(&device.http());
    zip->onFailed().add(this, &ZIPLoaderTest::onFailed);
    const std::string whole = zipOf({{"x", std::string(100, 'x')}}, false);
    std::string flipped = whole;
    // The local header takes 30 bytes and the name "x" one more, so the content starts at 31 and
    // this changes its second byte. As the entry is stored, only the checksum can reveal it.
    flipped[32] = 'y';  // one byte of the stored entry: its checksum no longer matches
    // The archive is 200 bytes long, so its first half holds neither the directory nor the end
    // record.
    for (const std::string& bytes : {std::string("not a zip"), whole.substr(0, whole.size() / 2), flipped}) {
        zip->loadFromLocalFile("broken", bytes);
        EXPECT_FALSE(zip->isLoaded());
        EXPECT_FALSE(zip->isLoading());
    }
    zip->loadUrl("http://nowhere.test/a.zip");
    device.runFrames(2);
    EXPECT_FALSE(zip->isLoaded());
    // Three damaged archives and one unanswered address, each reported once by the same loader.
    EXPECT_EQ(failed.size(), 4u);
    // The id is the latest address even though its load failed.
    EXPECT_EQ(zip->getId(), "http://nowhere.test/a.zip");
}

}  // namespace
