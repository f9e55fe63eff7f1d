/*
 * Accepts or refuses an address by its text alone, without resolving or decoding it.
 */
#include "runtime/OpenableAddress.h"

#include <cctype>
#include <cstddef>

namespace runtime {

namespace {
constexpr std::size_t MAX_URL_LENGTH = 8192;

// p_prefix must be in lower case, since only p_text is folded.
bool startsWithNoCase(const std::string& p_text, const std::string& p_prefix) {
    if (p_text.size() < p_prefix.size()) return false;
    for (std::size_t i = 0; i < p_prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(p_text[i])) != p_prefix[i]) return false;
    }
    return true;
}
}  // namespace

bool isOpenableAddress(const std::string& p_url) {
    if (p_url.empty() || p_url.size() > MAX_URL_LENGTH) return false;
    for (const char c : p_url) {
        // Where char is signed, a UTF-8 byte would be negative and fail the control character test
        // below; unsigned, it passes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;  // control characters and spaces
    }
    std::size_t hostStart = 0;
    if (startsWithNoCase(p_url, "https://")) {
        hostStart = 8;
    } else if (startsWithNoCase(p_url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    // A host must follow; "-..." would read as an option to the launcher anyway.
    const std::size_t hostEnd = p_url.find_first_of("/?#", hostStart);
    const std::size_t hostLength = (hostEnd == std::string::npos ? p_url.size() : hostEnd) - hostStart;
    return hostLength > 0 && p_url[hostStart] != '-' && p_url[hostStart] != '@';
}

}  // namespace runtime
