// Byte codecs of the statistics packets, on libsodium (Base64) and libmd (MD5),
// which every build links here so that no layer above includes either.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// Standard Base64 (RFC 4648, section 4) with '=' fill.
std::string base64Encode(std::string_view p_bytes);
// Reads the standard alphabet without fill: p_letters holds only letters of it.
// None when they cannot end a Base64 text (a lone last letter, or set bits
// left over after the last whole byte).
std::optional<std::string> base64Decode(std::string_view p_letters);
// The MD5 digest (RFC 1321) of the bytes in 32 lowercase hexadecimal digits.
std::string md5Hex(std::string_view p_bytes);

}  // namespace base
