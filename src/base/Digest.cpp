#include "base/Digest.h"

#include <array>
#include <cstdint>

namespace base {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int letterValue(char p_c) {
    if (p_c >= 'A' && p_c <= 'Z') return p_c - 'A';
    if (p_c >= 'a' && p_c <= 'z') return p_c - 'a' + 26;
    if (p_c >= '0' && p_c <= '9') return p_c - '0' + 52;
    if (p_c == '+') return 62;
    if (p_c == '/') return 63;
    return -1;
}

std::uint32_t rotateLeft(std::uint32_t p_value, int p_bits) { return (p_value << p_bits) | (p_value >> (32 - p_bits)); }

// The per-step shifts and the sines' constants of the four rounds.
constexpr std::array<int, 64> SHIFTS = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
constexpr std::array<std::uint32_t, 64> SINES = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

void md5Block(std::array<std::uint32_t, 4>& p_state, const unsigned char* p_block) {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < 16; ++i) {
        words[i] = static_cast<std::uint32_t>(p_block[i * 4]) | static_cast<std::uint32_t>(p_block[i * 4 + 1]) << 8 |
                   static_cast<std::uint32_t>(p_block[i * 4 + 2]) << 16 |
                   static_cast<std::uint32_t>(p_block[i * 4 + 3]) << 24;
    }
    std::uint32_t a = p_state[0], b = p_state[1], c = p_state[2], d = p_state[3];
    for (std::size_t i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        std::size_t g = 0;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t next = d;
        d = c;
        c = b;
        b = b + rotateLeft(a + f + SINES[i] + words[g], SHIFTS[i]);
        a = next;
    }
    p_state[0] += a;
    p_state[1] += b;
    p_state[2] += c;
    p_state[3] += d;
}

}  // namespace

std::string base64Encode(std::string_view p_bytes) {
    std::string out;
    out.reserve((p_bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < p_bytes.size(); i += 3) {
        const std::size_t left = p_bytes.size() - i;
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(p_bytes[i])) << 16;
        if (left > 1) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(p_bytes[i + 1])) << 8;
        if (left > 2) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(p_bytes[i + 2]));
        out.push_back(ALPHABET[(group >> 18) & 63]);
        out.push_back(ALPHABET[(group >> 12) & 63]);
        out.push_back(left > 1 ? ALPHABET[(group >> 6) & 63] : '=');
        out.push_back(left > 2 ? ALPHABET[group & 63] : '=');
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view p_letters) {
    std::string out;
    out.reserve(p_letters.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int count = 0;  // bits held in `bits`
    for (char c : p_letters) {
        const int value = letterValue(c);
        if (value < 0) return std::nullopt;
        bits = (bits << 6 | static_cast<std::uint32_t>(value)) & 0xffffff;
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xff));
        }
    }
    // A lone last letter leaves six bits; the rest may leave only zero bits.
    if (count > 4 || (bits & ((1u << count) - 1)) != 0) return std::nullopt;
    return out;
}

std::string md5Hex(std::string_view p_bytes) {
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* bytes = reinterpret_cast<const unsigned char*>(p_bytes.data());
    std::size_t whole = p_bytes.size() / 64 * 64;
    for (std::size_t i = 0; i < whole; i += 64) md5Block(state, bytes + i);
    // The tail, a 1 bit, zeros and the length in bits, in one or two blocks.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = p_bytes.size() - whole;
    for (std::size_t i = 0; i < rest; ++i) tail[i] = bytes[whole + i];
    tail[rest] = 0x80;
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t length = static_cast<std::uint64_t>(p_bytes.size()) * 8;
    for (std::size_t i = 0; i < 8; ++i) tail[tailSize - 8 + i] = static_cast<unsigned char>(length >> (8 * i));
    for (std::size_t i = 0; i < tailSize; i += 64) md5Block(state, tail.data() + i);
    constexpr std::string_view HEX = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint32_t word : state) {
        for (int i = 0; i < 4; ++i) {
            const unsigned byte = (word >> (8 * i)) & 0xff;
            out.push_back(HEX[byte >> 4]);
            out.push_back(HEX[byte & 15]);
        }
    }
    return out;
}

}  // namespace base
