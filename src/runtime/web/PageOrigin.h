// The game's own servers as a page sees them. Without addresses of its own a
// build talks to its local development server on this machine's loopback
// address; a page that does so would send a visitor's progress to the
// visitor's own machine, so a page talks to its own origin instead: the same
// paths on the host that served it. A page with no web origin (opened from a
// file) has no server and plays offline.
#pragma once

#include <optional>
#include <string>

namespace runtime::web {

struct PageOrigin {
    // "https://example.org:8443" of an http(s) page address; nothing for any other.
    static std::optional<std::string> of(const std::string& p_pageAddress);
    // A loopback address on the page's origin: the same path and query on
    // p_origin; empty without an origin. Any other address stays as it is.
    static std::string rebase(const std::string& p_address, const std::optional<std::string>& p_origin);
};

}  // namespace runtime::web
