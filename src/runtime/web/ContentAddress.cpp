/*
 * Turns addresses into lists of decoded segments, so that roots and requested files are compared
 * in one form. allowRoot() stores a root's list; pageAddress() splits a file address the same way,
 * looks for a root that begins it and joins the segments again, escaped. Roots must therefore be
 * allowed before addresses are asked for.
 */
#include "runtime/web/ContentAddress.h"

#include <algorithm>
#include <cctype>

#include "runtime/HttpTransfers.h"

namespace runtime::web {

namespace {

int hexDigit(char p_c) {
    if (p_c >= '0' && p_c <= '9') return p_c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(p_c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// A segment as it goes on the wire: unreserved characters as they are, every
// other byte escaped.
std::string escape(const std::string& p_segment) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : p_segment) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
    }
    return out;
}

}  // namespace

std::optional<std::vector<std::string>> ContentAddress::segments(const std::string& p_address) {
    std::string_view rest(p_address);
    if (startsWithNoCase(rest, "file:")) {
        const auto path = fileAddressPath(rest);
        if (!path) return std::nullopt;
        rest = *path;
    } else {
        rest = rest.substr(0, rest.find_first_of("?#"));
    }
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    // The index runs one past the end so that the last segment is closed like the others. Empty
    // and "." segments vanish: "/content//a/./b" gives content, a, b.
    for (std::size_t i = 1; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == '/') {
            // Tested after decoding, so "%2e%2e" is refused just like "..".
            if (part == "..") return std::nullopt;
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
            continue;
        }
        if (rest[i] == '%') {
            if (i + 2 >= rest.size() || hexDigit(rest[i + 1]) < 0 || hexDigit(rest[i + 2]) < 0) return std::nullopt;
            const char byte = static_cast<char>(hexDigit(rest[i + 1]) * 16 + hexDigit(rest[i + 2]));
            // A decoded slash would hide a separator inside one segment, and "a%2Fb" would no
            // longer compare as two.
            if (byte == '\0' || byte == '/') return std::nullopt;
            part += byte;
            i += 2;
        } else {
            part += rest[i];
        }
    }
    return parts;
}

void ContentAddress::allowRoot(const std::string& p_root) {
    // A root of "/" yields no segments and is dropped, because an empty list would match any path.
    if (auto parts = segments(p_root); parts && !parts->empty()) m_roots.push_back(std::move(*parts));
}

std::optional<std::string> ContentAddress::pageAddress(const std::string& p_fileUrl) const {
    // Bare paths name roots only; a file is asked for by its address.
    if (p_fileUrl.find(':') == std::string::npos) return std::nullopt;
    const auto parts = segments(p_fileUrl);
    if (!parts) return std::nullopt;
    for (const auto& root : m_roots) {
        // The path must be longer than the root, which rules out the root itself and keeps
        // std::equal inside parts. Whole segments are compared, so "/content2/a" is not under
        // "/content".
        if (parts->size() <= root.size() || !std::equal(root.begin(), root.end(), parts->begin())) continue;
        std::string address;
        for (const std::string& part : *parts) address += (address.empty() ? "" : "/") + escape(part);
        return address;
    }
    return std::nullopt;
}

}  // namespace runtime::web
