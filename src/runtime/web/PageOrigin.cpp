/*
 * Turns a loopback server address into the same path on the page's own origin. Both public
 * functions rest on one splitter, which cuts an http(s) address into its origin, its bare host and
 * the index where the path starts. An address the splitter cannot read gives nothing from of and
 * comes back unchanged from rebase.
 */
#include "runtime/web/PageOrigin.h"

#include <algorithm>
#include <cctype>

namespace runtime::web {

namespace {

std::string lower(std::string p_text) {
    std::transform(p_text.begin(), p_text.end(), p_text.begin(),
                   [](unsigned char p_c) { return static_cast<char>(std::tolower(p_c)); });
    return p_text;
}

// The scheme and authority of an http(s) address, and where its path begins.
struct Split {
    std::string origin;
    std::string host;  // without port or user, in lower case
    std::size_t pathAt = 0;
};

std::optional<Split> split(const std::string& p_address) {
    const std::size_t schemeEnd = p_address.find("://");
    if (schemeEnd == std::string::npos) return std::nullopt;
    const std::string scheme = lower(p_address.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return std::nullopt;
    const std::size_t authorityAt = schemeEnd + 3;
    const std::size_t pathAt = std::min(p_address.find_first_of("/?#", authorityAt), p_address.size());
    std::string authority = p_address.substr(authorityAt, pathAt - authorityAt);
    if (const std::size_t user = authority.rfind('@'); user != std::string::npos) authority.erase(0, user + 1);
    if (authority.empty()) return std::nullopt;
    std::string host = authority;
    // An IPv6 literal has colons of its own, so it ends at its bracket: "[::1]:8080" gives
    // "[::1]". Without a closing bracket the host comes out empty and is no loopback.
    if (host.front() == '[') {
        host = host.substr(0, host.find(']') + 1);
    } else if (const std::size_t port = host.rfind(':'); port != std::string::npos) {
        host.erase(port);
    }
    return Split{scheme + "://" + lower(authority), lower(host), pathAt};
}

// localhost, [::1] or an address of 127.0.0.0/8 written as four numbers.
bool isLoopback(const std::string& p_host) {
    if (p_host == "localhost" || p_host == "[::1]") return true;
    // "127.example.org" fails at its first letter and "127.1" at the count of dots.
    if (!p_host.starts_with("127.")) return false;
    int dots = 0;
    for (const char c : p_host) {
        if (c == '.') {
            ++dots;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return dots == 3;
}

}  // namespace

std::optional<std::string> PageOrigin::of(const std::string& p_pageAddress) {
    const auto parts = split(p_pageAddress);
    if (!parts) return std::nullopt;
    return parts->origin;
}

std::string PageOrigin::rebase(const std::string& p_address, const std::optional<std::string>& p_origin) {
    const auto parts = split(p_address);
    if (!parts || !isLoopback(parts->host)) return p_address;
    if (!p_origin) return {};
    std::string rest = p_address.substr(parts->pathAt);
    // The origin ends without a slash, so a bare query needs one: "?x=1" becomes "/?x=1".
    if (rest.empty() || rest.front() != '/') rest.insert(0, "/");
    return *p_origin + rest;
}

}  // namespace runtime::web
