#include "core/OutsideText.h"

#include <fmt/format.h>

namespace core {

std::string quoteOutside(std::string_view p_text) {
    if (p_text.size() <= OUTSIDE_TEXT_MAX_BYTES) return std::string(p_text);
    std::size_t cut = OUTSIDE_TEXT_MAX_BYTES;
    // Back to the first byte of a character, so the quote stays UTF-8.
    while (cut > 0 && (static_cast<unsigned char>(p_text[cut]) & 0xC0U) == 0x80U) --cut;
    return std::string(p_text.substr(0, cut)) + fmt::format("... ({} of {} bytes)", cut, p_text.size());
}

}  // namespace core
