/*
 * Works through UTF-8 text one code point at a time. Counting, cutting and decoding all step
 * through next(), so they agree on where a character ends and how malformed bytes count.
 * Upper-casing decodes the whole text, maps its code points and encodes them again, while
 * replaceAll compares plain bytes. No state is kept between calls.
 */
#include "base/Utf8.h"

namespace base::utf8 {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads one code point at p_i and moves p_i past it.
char32_t next(std::string_view p_text, std::size_t& p_i) {
    // p_i must lie inside the text on entry. It moves forward by at least one byte on every path,
    // which is what ends the callers' loops.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(p_text[k]); };
    const unsigned char lead = byte(p_i);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++p_i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++p_i;
        return REPLACEMENT;
    }
    // A sequence cut off by the end of the text uses up the rest and counts once: a final E2 82
    // gives a single U+FFFD.
    if (p_i + extra >= p_text.size()) {
        p_i = p_text.size();
        return REPLACEMENT;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(p_i + k);
        if ((c & 0xC0) != 0x80) {
            // Stops at the offending byte without consuming it, as it may start a character
            // itself: C3 41 reads as U+FFFD, then 'A'.
            p_i += k;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: C4 8D starts as 4 and becomes 4 * 64 + 13 = 0x10D.
        cp = (cp << 6) | (c & 0x3F);
    }
    p_i += extra + 1;
    return cp;
}
}  // namespace

std::size_t length(std::string_view p_text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < p_text.size();) {
        next(p_text, i);
        ++count;
    }
    return count;
}

std::string substr(std::string_view p_text, std::size_t p_start, std::size_t p_count) {
    std::size_t i = 0;
    std::size_t index = 0;
    while (i < p_text.size() && index < p_start) {
        next(p_text, i);
        ++index;
    }
    // From here i is a byte offset. The bytes between the two walks are copied as they are, so
    // malformed ones are not replaced. A start past the end gives an empty string.
    const std::size_t begin = i;
    std::size_t taken = 0;
    while (i < p_text.size() && taken < p_count) {
        next(p_text, i);
        ++taken;
    }
    return std::string(p_text.substr(begin, i - begin));
}

std::vector<char32_t> decode(std::string_view p_text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < p_text.size();) out.push_back(next(p_text, i));
    return out;
}

std::string encode(char32_t p_cp) {
    std::string out;
    // The bounds are where a code point outgrows 7, 11 and 16 payload bits.
    if (p_cp < 0x80) {
        out += static_cast<char>(p_cp);
    } else if (p_cp < 0x800) {
        out += static_cast<char>(0xC0 | (p_cp >> 6));
        out += static_cast<char>(0x80 | (p_cp & 0x3F));
    } else if (p_cp < 0x10000) {
        out += static_cast<char>(0xE0 | (p_cp >> 12));
        out += static_cast<char>(0x80 | ((p_cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (p_cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (p_cp >> 18));
        out += static_cast<char>(0x80 | ((p_cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((p_cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (p_cp & 0x3F));
    }
    return out;
}

std::string encode(const std::vector<char32_t>& p_cps) {
    std::string out;
    for (char32_t cp : p_cps) out += encode(cp);
    return out;
}

std::string toUpper(std::string_view p_text) {
    std::vector<char32_t> cps = decode(p_text);
    for (char32_t& cp : cps) {
        if (cp >= U'a' && cp <= U'z') {
            cp -= 32;
        } else if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) {
            // 0xF7 is excluded because it is the division sign, not a letter.
            cp -= 32;  // Latin-1 lower case
        } else if (cp == 0xFF) {
            cp = 0x178;
        } else {
            // Latin Extended-A pairs (č, ř, ž, ľ, ...): upper case is the even
            // member in some runs and the odd one in others.
            const bool evenUpper = (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
            const bool oddUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
            // 0x10D is odd in an even-upper run and becomes 0x10C; 0x17E is even in an odd-upper
            // run and becomes 0x17D. Capitals fail the parity test and stay.
            if ((evenUpper && cp % 2 == 1) || (oddUpper && cp % 2 == 0)) cp -= 1;
        }
    }
    return encode(cps);
}

std::string replaceAll(std::string p_text, std::string_view p_from, std::string_view p_to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (p_from.empty()) return p_text;
    std::size_t at = 0;
    while ((at = p_text.find(p_from, at)) != std::string::npos) {
        p_text.replace(at, p_from.size(), p_to);
        // Resumes after the inserted text, so a replacement containing the pattern is not replaced
        // again: "a" to "aa" ends.
        at += p_to.size();
    }
    return p_text;
}

}  // namespace base::utf8
