// What every device's web client does alike with its requests: reading their
// addresses, refusing those that would smuggle a header in, and handing
// finished answers to their handlers in the order asked, skipping receivers
// that have gone.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Device.h"

namespace runtime {

// Whether p_text begins with p_lowerPrefix, in any case.
inline bool startsWithNoCase(std::string_view p_text, std::string_view p_lowerPrefix) {
    return p_text.size() >= p_lowerPrefix.size() &&
           std::equal(p_lowerPrefix.begin(), p_lowerPrefix.end(), p_text.begin(), [](char p_lower, char p_c) {
               return p_lower == static_cast<char>(std::tolower(static_cast<unsigned char>(p_c)));
           });
}

inline bool isWebAddress(std::string_view p_url) {
    return startsWithNoCase(p_url, "http://") || startsWithNoCase(p_url, "https://");
}

// The path of a file: address as written (still escaped), before its query
// or fragment: "file:/a/b", "file:///a/b" and "file://localhost/a/b" give
// "/a/b". None for another scheme or another machine's file.
inline std::optional<std::string_view> fileAddressPath(std::string_view p_url) {
    if (!startsWithNoCase(p_url, "file:")) return std::nullopt;
    std::string_view rest = p_url.substr(5);
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") return std::nullopt;
        rest.remove_prefix(slash);
    }
    return rest;
}

// A new transfer of a device's kind for a request, numbered p_id and asked
// for at poll p_polls.
template <class Transfer>
std::unique_ptr<Transfer> newTransfer(std::uint64_t p_id, std::uint64_t p_polls, HttpRequest p_request,
                                      std::shared_ptr<base::Life> p_receiver, iHttp::Handler p_handler) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = p_id;
    transfer->issuedAt = p_polls;
    transfer->request = std::move(p_request);
    transfer->receiver = std::move(p_receiver);
    transfer->handler = std::move(p_handler);
    return transfer;
}

// The answer to a request whose address or headers hold a line break: it is
// never sent. Nothing for a request that may go.
inline std::optional<HttpResponse> refusedRequest(const HttpRequest& p_request) {
    const auto breaks = [](const std::string& p_text) { return p_text.find_first_of("\r\n") != std::string::npos; };
    const bool badHeader = std::any_of(p_request.headers.begin(), p_request.headers.end(), [&](const auto& p_header) {
        return breaks(p_header.first) || breaks(p_header.second);
    });
    if (!badHeader && !breaks(p_request.url)) return std::nullopt;
    return HttpResponse{0, {}, "line break in the request's address or headers"};
}

// Runs the handlers of these transfers, in order, each taken out of the map
// first; a handler may ask for more or cancel others meanwhile. A transfer
// holds `receiver` (the handler's life), `handler` and `result`.
template <class Transfer>
void deliverTransfers(std::map<std::uint64_t, std::unique_ptr<Transfer>>& p_transfers,
                      const std::vector<std::uint64_t>& p_ids) {
    for (const std::uint64_t id : p_ids) {
        const auto found = p_transfers.find(id);
        if (found == p_transfers.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        p_transfers.erase(found);
        const auto& life = transfer->receiver;
        if (life && (life->destroyed || life->freed)) continue;
        transfer->handler(*transfer->result);
    }
}

}  // namespace runtime
