#include "base/Digest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The test vectors of RFC 4648, section 10, both ways.
TEST(Digest, Base64OfTheStandardVectors) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(base::base64Encode(c.bytes), c.text) << c.bytes;
        std::string letters = c.text.substr(0, c.text.find('='));
        EXPECT_EQ(base::base64Decode(letters), c.bytes) << c.text;
    }
}

TEST(Digest, Base64CarriesEveryByteValue) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(255 - i));
    const std::string text = base::base64Encode(bytes);
    EXPECT_EQ(text.substr(0, 8), "//79/Pv6");
    EXPECT_EQ(text.substr(text.size() - 4), "AA==");  // 256 bytes: one left over
    EXPECT_EQ(base::base64Decode(text.substr(0, text.size() - 2)), bytes);
}

TEST(Digest, Base64RefusesWhatCannotEndAText) {
    // A lone last letter; bits left over after the last byte; a letter outside the alphabet.
    for (const char* letters : {"Z", "Zm9vY", "Zh", "Zm9=", "Zm-v"}) {
        EXPECT_EQ(base::base64Decode(letters), std::nullopt) << letters;
    }
}

// The test suite of RFC 1321, appendix A.5: one block, a tail of two blocks, many blocks.
TEST(Digest, Md5OfTheStandardVectors) {
    const struct {
        std::string bytes;
        std::string hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(base::md5Hex(c.bytes), c.hex) << c.bytes;
}

}  // namespace
