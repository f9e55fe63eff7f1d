/*
 * Sends HTTP requests through the browser's fetch and gives their results to the handlers from
 * poll, not from send or the fetch callback. Each request is a Transfer in a map keyed by number;
 * onDone finds the client through g_client, and finish finds the transfer by the number stored in
 * the fetch. A transfer without a result is still under way, and one with a result waits for the
 * next poll.
 */
#include "runtime/web/WebHttp.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "runtime/HttpTransfers.h"
#include "runtime/web/Browser.h"

namespace runtime::web {

struct WebHttp::Transfer {
    std::uint64_t id = 0;
    std::uint64_t issuedAt = 0;  // the poll count when it was asked for
    HttpRequest request;
    std::shared_ptr<base::Life> receiver;
    Handler handler;
    // Set only while a fetch is open; finish sets it back to null, so that nothing closes the
    // fetch twice.
    emscripten_fetch_t* fetch = nullptr;
    std::vector<std::string> headerTexts;  // kept while the page sends them
    std::vector<const char*> headers;
    std::optional<HttpResponse> result;
};

namespace {

// The one client; the page's callbacks find it here.
WebHttp* g_client = nullptr;

}  // namespace

WebHttp::WebHttp() = default;

WebHttp::~WebHttp() {
    // Closing an open fetch calls back into finish, which must find the map already empty.
    // g_client is reset last for the same reason: with it null, onDone would close the same fetch
    // again.
    auto transfers = std::move(m_transfers);
    m_transfers.clear();
    for (auto& [id, transfer] : transfers) {
        if (transfer->fetch != nullptr) emscripten_fetch_close(transfer->fetch);
    }
    if (g_client == this) g_client = nullptr;
}

std::uint64_t WebHttp::send(HttpRequest p_request, std::shared_ptr<base::Life> p_receiver, Handler p_handler) {
    g_client = this;
    auto transfer =
        newTransfer<Transfer>(m_nextId++, m_polls, std::move(p_request), std::move(p_receiver), std::move(p_handler));
    const std::uint64_t id = transfer->id;
    // Refers into the Transfer on the heap, so it stays valid when the pointer moves into the map.
    const std::string& url = transfer->request.url;
    Transfer& added = *m_transfers.emplace(id, std::move(transfer)).first->second;

    // A refusal is stored as a result like any answer, so the caller has the id before the handler
    // hears of it.
    if (auto refused = refusedRequest(added.request)) {
        added.result = std::move(refused);
    } else if (url.empty()) {
        // A page whose host runs no servers has no address for them.
        added.result = HttpResponse{0, {}, "no server on this page's host"};
    } else if (isWebAddress(url)) {
        start(added, url);
    } else if (startsWithNoCase(url, "file:")) {
        if (const auto address = m_content.pageAddress(url)) {
            start(added, takeText(qm_content_stamped(address->c_str())));
        } else {
            added.result = HttpResponse{0, {}, "file address outside the content folders"};
        }
    } else {
        added.result = HttpResponse{0, {}, "unsupported address: " + url.substr(0, url.find(':'))};
    }
    return id;
}

void WebHttp::start(Transfer& p_transfer, const std::string& p_address) {
    const HttpRequest& request = p_transfer.request;
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    // The init call has zeroed the struct and the copy stops one byte short, so the method keeps
    // its closing zero.
    std::strncpy(attributes.requestMethod, request.method.c_str(), sizeof attributes.requestMethod - 1);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.onsuccess = &WebHttp::onDone;
    attributes.onerror = &WebHttp::onDone;
    // At least 1 ms, since a timeout of 0 would mean none; 2.5 seconds gives 2500.
    attributes.timeoutMSecs = static_cast<unsigned long>(std::max(0.001, request.timeoutSeconds) * 1000);
    // The transfer is found again by its number: a cancelled one is simply gone.
    attributes.userData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(p_transfer.id));
    for (const auto& [name, value] : request.headers) {
        p_transfer.headerTexts.push_back(name);
        p_transfer.headerTexts.push_back(value);
    }
    // Pointers are taken only after all texts are in. A growing vector moves its strings, which
    // would leave earlier pointers dangling. Names and values alternate, and a null ends the list.
    for (const std::string& text : p_transfer.headerTexts) p_transfer.headers.push_back(text.c_str());
    p_transfer.headers.push_back(nullptr);
    attributes.requestHeaders = p_transfer.headers.data();
    if (!request.body.empty() || request.method == "POST") {
        // The body is passed by pointer and stays in the transfer's request while the fetch runs.
        attributes.requestData = request.body.data();
        attributes.requestDataSize = request.body.size();
    }
    p_transfer.fetch = emscripten_fetch(&attributes, p_address.c_str());
    if (p_transfer.fetch == nullptr) p_transfer.result = HttpResponse{0, {}, "cannot start a request"};
}

void WebHttp::onDone(emscripten_fetch_t* p_fetch) {
    if (g_client != nullptr) {
        g_client->finish(p_fetch);
    } else {
        emscripten_fetch_close(p_fetch);
    }
}

void WebHttp::finish(emscripten_fetch_t* p_fetch) {
    const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p_fetch->userData));
    const auto found = m_transfers.find(id);
    // Cancelled: closing a fetch in flight reports it here once more.
    if (found == m_transfers.end() || found->second->fetch != p_fetch) return;
    Transfer& transfer = *found->second;
    HttpResponse response;
    response.status = p_fetch->status;
    // Checked before the copy, so an oversized reply takes no second buffer. It keeps its status
    // and its own error, which the checks below leave alone.
    if (p_fetch->numBytes > MAX_BODY_BYTES) {
        response.error = "reply too large";
    } else if (p_fetch->data != nullptr) {
        response.body.assign(p_fetch->data, static_cast<std::size_t>(p_fetch->numBytes));
    }
    if (response.error.empty()) {
        if (response.status == 0) {
            // The page is told no more: refused, unreachable, timed out or not allowed across origins.
            response.error = "no answer from " + transfer.request.url.substr(0, transfer.request.url.find('?'));
        } else if (response.status < 200 || response.status >= 300) {
            // The body is kept beside the error: a 404 gives "HTTP status 404" and whatever text
            // the server sent.
            response.error = "HTTP status " + std::to_string(response.status);
        }
    }
    transfer.result = std::move(response);
    transfer.fetch = nullptr;
    emscripten_fetch_close(p_fetch);
}

void WebHttp::cancel(std::uint64_t p_id) {
    const auto found = m_transfers.find(p_id);
    if (found == m_transfers.end()) return;
    // Held in a local so that the map entry is gone when closing calls back, while the header
    // texts and body live until the fetch is closed. An unknown id does nothing, and the handler
    // of a cancelled transfer is not called.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    m_transfers.erase(found);
    if (transfer->fetch != nullptr) emscripten_fetch_close(transfer->fetch);
}

void WebHttp::poll() {
    // Counted up first, so a request sent at count 7 is due in the poll that makes it 8, while one
    // sent by a handler during that poll carries 8 and waits.
    ++m_polls;
    // Only what was asked for before this poll; a handler may ask for more, or
    // cancel others, while we walk.
    std::vector<std::uint64_t> ready;
    for (const auto& [id, transfer] : m_transfers) {
        if (transfer->result && transfer->issuedAt < m_polls) ready.push_back(id);
    }
    // Gets numbers, not iterators, because a handler that cancels a transfer removes its entry
    // from the map.
    deliverTransfers(m_transfers, ready);
}

}  // namespace runtime::web
