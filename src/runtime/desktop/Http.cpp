#include "runtime/desktop/Http.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "runtime/HttpTransfers.h"
#include "runtime/desktop/CurlLibrary.h"
#include "runtime/desktop/Files.h"

namespace runtime::desktop {

namespace fs = std::filesystem;

struct Http::Transfer {
    std::uint64_t id = 0;
    std::uint64_t issuedAt = 0;  // the poll count when it was asked for
    HttpRequest request;
    std::shared_ptr<base::Life> receiver;
    Handler handler;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    char errorText[CURL_ERROR_SIZE] = {};
    std::optional<HttpResponse> result;
};

namespace {

constexpr const char* USER_AGENT = "Quillomar/13.9.5";

std::optional<std::string> percentDecode(std::string_view p_text) {
    std::string out;
    out.reserve(p_text.size());
    for (std::size_t i = 0; i < p_text.size(); ++i) {
        if (p_text[i] != '%') {
            out += p_text[i];
            continue;
        }
        if (i + 2 >= p_text.size() || !std::isxdigit(static_cast<unsigned char>(p_text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(p_text[i + 2]))) {
            return std::nullopt;
        }
        out += static_cast<char>(std::stoi(std::string(p_text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return out;
}

std::size_t onBody(char* p_data, std::size_t p_size, std::size_t p_count, void* p_received) {
    auto& received = *static_cast<std::string*>(p_received);
    const std::size_t bytes = p_size * p_count;
    if (received.size() + bytes > Http::MAX_BODY_BYTES) return 0;  // ends the transfer with an error
    received.append(p_data, bytes);
    return bytes;
}

}  // namespace

Http::Http() = default;

Http::~Http() {
    for (auto& [id, transfer] : m_transfers) release(*transfer);
    m_transfers.clear();
    if (m_curl != nullptr && m_multi != nullptr) m_curl->multi_cleanup(static_cast<CURLM*>(m_multi));
}

bool Http::webReady() {
    if (m_multi != nullptr) return true;
    // The web library is loaded when the first web address is asked for (most
    // often already done beside the first frames).
    m_curl = CurlLibrary::get();
    if (m_curl != nullptr) m_multi = m_curl->multi_init();
    return m_multi != nullptr;
}

void Http::allowFileRoot(const std::string& p_root) {
    std::string path = p_root;
    if (startsWithNoCase(path, "file:")) {
        // A root given as an address: reuse the address rules with no root to limit it.
        const auto file = fileFor(path, {fs::path("/")});
        if (!file) return;
        path = file->string();
    }
    if (path.empty() || path.front() != '/') return;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::error_code error;
    const fs::path root = fs::weakly_canonical(fs::path(path), error);
    if (!error) m_fileRoots.push_back(root);
}

std::optional<fs::path> Http::fileFor(const std::string& p_url, const std::vector<fs::path>& p_roots) {
    const auto rest = fileAddressPath(p_url);
    if (!rest) return std::nullopt;
    const auto decoded = percentDecode(*rest);
    if (!decoded || decoded->empty() || decoded->front() != '/' || decoded->find('\0') != std::string::npos) {
        return std::nullopt;
    }
    // Symbolic links are followed before the check, so none leads out of a root.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::path(*decoded).lexically_normal(), error);
    if (error) return std::nullopt;
    for (const fs::path& root : p_roots) {
        const fs::path inside = target.lexically_relative(root);
        if (!inside.empty() && *inside.begin() != ".." && inside != ".") return target;
    }
    return std::nullopt;
}

std::uint64_t Http::send(HttpRequest p_request, std::shared_ptr<base::Life> p_receiver, Handler p_handler) {
    auto transfer =
        newTransfer<Transfer>(m_nextId++, m_polls, std::move(p_request), std::move(p_receiver), std::move(p_handler));
    const std::uint64_t id = transfer->id;
    const std::string& url = transfer->request.url;

    if (auto refused = refusedRequest(transfer->request)) {
        transfer->result = std::move(refused);
    } else if (isWebAddress(url)) {
        startWeb(*transfer);
    } else if (!startsWithNoCase(url, "file:")) {
        transfer->result = HttpResponse{0, {}, "unsupported address: " + url.substr(0, url.find(':'))};
    }
    // file: addresses are read at the next poll, or in this one when asked for
    // from an answer; never inside the request.
    m_transfers.emplace(id, std::move(transfer));
    return id;
}

void Http::startWeb(Transfer& p_transfer) {
    if (!webReady()) {
        p_transfer.result = HttpResponse{0, {}, "no web library on this machine"};
        return;
    }
    CURL* easy = m_curl->easy_init();
    if (easy == nullptr) {
        p_transfer.result = HttpResponse{0, {}, "cannot start a request"};
        return;
    }
    p_transfer.easy = easy;
    const HttpRequest& request = p_transfer.request;
    m_curl->easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    m_curl->easy_setopt(easy, CURLOPT_PRIVATE, &p_transfer);
    m_curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    m_curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, p_transfer.errorText);
    m_curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
    m_curl->easy_setopt(easy, CURLOPT_WRITEDATA, &p_transfer.received);
    m_curl->easy_setopt(easy, CURLOPT_USERAGENT, USER_AGENT);
    m_curl->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Only the web, also after a redirect: never file:, ftp: or anything else.
    m_curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    m_curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    m_curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    m_curl->easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(MAX_REDIRECTS));
    m_curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    m_curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const double timeout = std::max(0.001, request.timeoutSeconds);
    m_curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    m_curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                        static_cast<long>(std::min(timeout, MAX_CONNECT_SECONDS) * 1000));

    if (request.method == "POST") {
        m_curl->easy_setopt(easy, CURLOPT_POST, 1L);
        m_curl->easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        m_curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != "GET") {
        m_curl->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // No waiting for "100 Continue" before a body.
    p_transfer.headers = m_curl->slist_append(p_transfer.headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
        p_transfer.headers = m_curl->slist_append(p_transfer.headers, (name + ": " + value).c_str());
    }
    m_curl->easy_setopt(easy, CURLOPT_HTTPHEADER, p_transfer.headers);

    if (m_curl->multi_add_handle(static_cast<CURLM*>(m_multi), easy) != CURLM_OK) {
        release(p_transfer);
        p_transfer.result = HttpResponse{0, {}, "cannot start a request"};
    }
}

void Http::readFile(Transfer& p_transfer) const {
    const auto file = fileFor(p_transfer.request.url, m_fileRoots);
    if (!file) {
        p_transfer.result = HttpResponse{0, {}, "file address outside the content folders"};
        return;
    }
    auto bytes = Files::readWhole(*file);
    if (!bytes) {
        p_transfer.result = HttpResponse{404, {}, "file not found: " + file->string()};
        return;
    }
    p_transfer.result = HttpResponse{200, std::move(*bytes), {}};
}

void Http::finishWeb(Transfer& p_transfer, int p_code) {
    long status = 0;
    m_curl->easy_getinfo(p_transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response;
    response.status = static_cast<int>(status);
    response.body = std::move(p_transfer.received);
    if (p_code != CURLE_OK) {
        const bool tooLarge = p_code == CURLE_WRITE_ERROR;
        response.error = tooLarge                          ? std::string("reply too large")
                         : p_transfer.errorText[0] != '\0' ? std::string(p_transfer.errorText)
                                                           : std::string(m_curl->easy_strerror(CURLcode(p_code)));
    } else if (status < 200 || status >= 300) {
        response.error = "HTTP status " + std::to_string(status);
    }
    p_transfer.result = std::move(response);
    release(p_transfer);
}

void Http::release(Transfer& p_transfer) {
    // Handles and headers exist only once the web library is loaded.
    if (m_curl == nullptr) return;
    if (p_transfer.easy != nullptr) {
        m_curl->multi_remove_handle(static_cast<CURLM*>(m_multi), p_transfer.easy);
        m_curl->easy_cleanup(p_transfer.easy);
        p_transfer.easy = nullptr;
    }
    m_curl->slist_free_all(p_transfer.headers);
    p_transfer.headers = nullptr;
}

void Http::cancel(std::uint64_t p_id) {
    const auto found = m_transfers.find(p_id);
    if (found == m_transfers.end()) return;
    release(*found->second);
    m_transfers.erase(found);
}

void Http::poll() {
    ++m_polls;
    // With nothing on the web the web library has nothing to do: a frame with
    // no request in flight skips it.
    bool onTheWeb = false;
    for (auto& [id, transfer] : m_transfers) {
        if (transfer->easy != nullptr) onTheWeb = true;
        if (!transfer->result && transfer->easy == nullptr && transfer->issuedAt < m_polls) readFile(*transfer);
    }
    if (m_multi != nullptr && onTheWeb) {
        int running = 0;
        m_curl->multi_perform(static_cast<CURLM*>(m_multi), &running);
        int left = 0;
        while (CURLMsg* message = m_curl->multi_info_read(static_cast<CURLM*>(m_multi), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            m_curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (transfer != nullptr) finishWeb(*transfer, message->data.result);
        }
    }

    // Only what was asked for before this poll; a handler may ask for more, or
    // cancel others, while we walk.
    std::vector<std::uint64_t> ready;
    for (const auto& [id, transfer] : m_transfers) {
        if (transfer->result && transfer->issuedAt < m_polls) ready.push_back(id);
    }
    deliver(ready);

    // A loader that asks for its next file from the answer to the one before
    // would otherwise wait a frame for every file of its chain. What its
    // handlers asked for in this poll and needs no web is answered now, after
    // they have returned, a few links deep.
    for (int round = 0; round < MAX_CHAINED_FILE_ROUNDS; ++round) {
        ready.clear();
        for (auto& [id, transfer] : m_transfers) {
            if (transfer->issuedAt != m_polls || transfer->easy != nullptr) continue;
            if (!transfer->result) readFile(*transfer);
            ready.push_back(id);
        }
        if (ready.empty()) break;
        // Asked for from here on, it is the next round's.
        ++m_polls;
        deliver(ready);
    }
}

void Http::deliver(const std::vector<std::uint64_t>& p_ids) { deliverTransfers(m_transfers, p_ids); }

}  // namespace runtime::desktop
