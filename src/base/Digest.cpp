/*
 * Turns byte strings into Base64 text and back, and into MD5 hex, in three independent functions
 * that keep no state between calls.
 */
#include "base/Digest.h"

#include <md5.h>
#include <sodium.h>

#include <array>

namespace base {

std::string base64Encode(std::string_view p_bytes) {
    constexpr int VARIANT = sodium_base64_VARIANT_ORIGINAL;
    // The length macro counts the closing zero: 4 bytes make 8 letters, so 9 here and 8 after the
    // resize.
    std::string out(sodium_base64_ENCODED_LEN(p_bytes.size(), VARIANT), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(p_bytes.data()), p_bytes.size(),
                      VARIANT);
    out.resize(out.size() - 1);  // the encoder's closing zero
    return out;
}

std::optional<std::string> base64Decode(std::string_view p_letters) {
    // Three bytes for every four letters, and at most two for a last group.
    std::string out(p_letters.size() / 4 * 3 + 2, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder stops at a foreign character without failing, so the
    // comparison with the text's end is what rejects a trailing '='.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), p_letters.data(), p_letters.size(),
                          nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
        end != p_letters.data() + p_letters.size()) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

std::string md5Hex(std::string_view p_bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> hex{};
    MD5Data(reinterpret_cast<const std::uint8_t*>(p_bytes.data()), p_bytes.size(), hex.data());
    // The explicit length leaves out the closing zero that MD5Data writes.
    return {hex.data(), MD5_DIGEST_STRING_LENGTH - 1};
}

}  // namespace base
