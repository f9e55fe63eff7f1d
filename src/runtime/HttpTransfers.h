// What every device's web client does alike with its requests: refusing those
// that would smuggle a header in, and handing finished answers to their
// handlers in the order asked, skipping receivers that have gone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Device.h"

namespace runtime {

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
