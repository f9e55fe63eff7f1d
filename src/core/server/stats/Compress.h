// Text compression for the statistics packets and the editor's level
// parameter: zlib data in Base64, and back.
#pragma once

#include <string>

namespace core {

class Compress final {
public:
    // The UTF-8 bytes deflated in the zlib format, in standard Base64 with '=' fill.
    static std::string compressString(const std::string& p_text);
    // Reads standard Base64 and the URL-safe form with ',' as fill; characters
    // outside the alphabet are skipped. Text that is not Base64 of zlib data gives "".
    static std::string uncompressString(const std::string& p_text);
    static std::string replace(const std::string& p_text, const std::string& p_pattern,
                               const std::string& p_replacement);
};

}  // namespace core
