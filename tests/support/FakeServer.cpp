/*
 * Runs an HTTP or HTTPS server on a listener thread and answers GET and POST requests from queued
 * replies and standing scripts. The handler copies a request into a RecordedRequest, answerFor
 * stores it and picks the reply, and the handler then plays that reply's mode and delay. Handler
 * threads, the test and a watchdog share the maps, the request list and m_stopping under m_mutex.
 * stop() sets that flag and wakes the waits, and the destructor joins both threads afterwards.
 */
#include "support/FakeServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <strings.h>

#include <stdexcept>

namespace support {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t DROPPED_LENGTH = 1000;  // announced, never all sent

// A certificate for 127.0.0.1 that nobody vouches for: clients must refuse it.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    SelfSigned() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        if (key == nullptr || certificate == nullptr) throw std::runtime_error("cannot make a test certificate");
        // Versions count from zero, so 2 means X.509 v3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        // Valid for an hour from now, well beyond the 120 seconds of MAX_LIFETIME.
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(LOOPBACK), -1, -1,
                                   0);
        // Issuer equals subject, as in any self-signed certificate. Signing comes last because the
        // signature covers the fields set above.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

}  // namespace

struct FakeServer::Impl {
    std::unique_ptr<httplib::Server> server;
};

std::string RecordedRequest::header(const std::string& p_name) const {
    // A scan, because the multimap's own lookup is case-sensitive. A missing header and an empty
    // one both give "".
    for (const auto& [name, value] : headers) {
        if (strcasecmp(name.c_str(), p_name.c_str()) == 0) return value;
    }
    return {};
}

FakeServer::FakeServer(Transport p_transport) : m_impl(std::make_unique<Impl>()) {
    if (p_transport == Transport::HttpsSelfSigned) {
        // Freed at the end of this block; the server's TLS context holds its own references.
        const SelfSigned credentials;
        m_impl->server = std::make_unique<httplib::SSLServer>(credentials.certificate, credentials.key);
        m_scheme = "https";
    } else {
        m_impl->server = std::make_unique<httplib::Server>();
        m_scheme = "http";
    }
    httplib::Server& server = *m_impl->server;
    server.set_read_timeout(5);
    server.set_write_timeout(5);
    server.set_keep_alive_timeout(2);

    const auto handle = [this](const httplib::Request& p_in, httplib::Response& p_out) {
        RecordedRequest request;
        request.method = p_in.method;
        request.path = p_in.path;
        // The target still carries the query: "/a?b=1" gives "b=1", and without a '?' the query
        // stays empty.
        const std::size_t question = p_in.target.find('?');
        if (question != std::string::npos) request.query = p_in.target.substr(question + 1);
        for (const auto& [name, value] : p_in.headers) request.headers.emplace(name, value);
        request.body = p_in.body;
        // Recorded before any waiting, so a test can already see a request whose answer is slow or
        // silent.
        const Reply reply = answerFor(request);

        if (reply.mode == Reply::Mode::Silence) {
            wait(SILENCE_LIMIT);
            p_out.status = 504;
            return;
        }
        wait(reply.delay);
        p_out.status = reply.status;
        for (const auto& [name, value] : reply.headers) p_out.set_header(name, value);
        if (reply.mode == Reply::Mode::Drop) {
            p_out.set_content_provider(DROPPED_LENGTH, "application/json",
                                       [](std::size_t p_offset, std::size_t, httplib::DataSink& p_sink) {
                                           // The first call sends 5 of the 1000 announced bytes.
                                           // The next comes with offset 5, and returning false
                                           // makes the library give up the connection.
                                           if (p_offset > 0) return false;
                                           p_sink.write("{\"res", 5);
                                           return true;
                                       });
            return;
        }
        p_out.set_content(reply.body, reply.contentType);
    };
    server.Get(".*", handle);
    server.Post(".*", handle);

    m_port = server.bind_to_any_port(LOOPBACK);
    if (m_port <= 0) throw std::runtime_error("fake server cannot listen on loopback");
    m_listener = std::thread([&server] { server.listen_after_bind(); });
    // A stop before the loop runs would be missed, and the join would hang.
    for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_watchdog = std::thread([this] {
        std::unique_lock lock(m_mutex);
        if (m_stopped.wait_for(lock, MAX_LIFETIME, [this] { return m_stopping; })) return;
        // stop() takes the same non-recursive mutex, so keeping it here would deadlock.
        lock.unlock();
        stop();
    });
}

FakeServer::~FakeServer() {
    // The joins must follow stop(), which ends the listening loop and the watchdog's wait. Both
    // threads use members, so they have to finish before those are destroyed.
    stop();
    if (m_watchdog.joinable()) m_watchdog.join();
    if (m_listener.joinable()) m_listener.join();
}

void FakeServer::stop() {
    {
        std::lock_guard lock(m_mutex);
        // Only the first caller goes on, so the watchdog and the destructor may both call this.
        if (m_stopping) return;
        m_stopping = true;
    }
    m_stopped.notify_all();
    // Called without the lock, since handlers leaving wait() need it to finish.
    m_impl->server->stop();
}

void FakeServer::wait(std::chrono::milliseconds p_time) {
    if (p_time.count() <= 0) return;
    std::unique_lock lock(m_mutex);
    // The predicate also covers a stop that came before the wait: it then returns at once.
    m_stopped.wait_for(lock, p_time, [this] { return m_stopping; });
}

std::string FakeServer::url(const std::string& p_path) const {
    return m_scheme + "://" + LOOPBACK + ":" + std::to_string(m_port) + p_path;
}

void FakeServer::on(const std::string& p_path, Reply p_reply) {
    // The script keeps its own copy of the reply and hands out a fresh one per request.
    on(p_path, [p_reply](const RecordedRequest&) { return p_reply; });
}

void FakeServer::on(const std::string& p_path, Script p_script) {
    std::lock_guard lock(m_mutex);
    m_scripts[p_path] = std::move(p_script);
}

void FakeServer::queue(const std::string& p_path, Reply p_reply) {
    std::lock_guard lock(m_mutex);
    m_queued[p_path].push_back(std::move(p_reply));
}

// A queued reply wins over a standing script, even when the script's path is the closer match. The
// script is copied and run after the lock is released, so it may itself call on(), queue() or
// requests().
Reply FakeServer::answerFor(const RecordedRequest& p_request) {
    Script script;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(p_request);
        // The longest scripted path that names this one or a folder above it.
        std::string match;
        // For "/api/v1/log", "/api/" matches first and "/api/v1/" then replaces it, being longer
        // (8 characters against 5). An exact path sorts after its own prefixes in the map, so it
        // is taken last and wins.
        const auto covers = [&](const std::string& p_path) {
            return p_path == p_request.path || (!p_path.empty() && p_path.back() == '/' &&
                                                p_request.path.rfind(p_path, 0) == 0 && p_path.size() > match.size());
        };
        for (const auto& [path, queued] : m_queued) {
            // Used-up queues stay in the map as empty deques and must not hide a standing script.
            if (!queued.empty() && covers(path)) match = path;
        }
        if (!match.empty()) {
            Reply reply = std::move(m_queued[match].front());
            m_queued[match].pop_front();
            return reply;
        }
        for (const auto& [path, standing] : m_scripts) {
            if (covers(path)) match = path;
        }
        if (match.empty()) return Reply::error(404);
        script = m_scripts[match];
    }
    return script(p_request);
}

std::vector<RecordedRequest> FakeServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<RecordedRequest> FakeServer::requests(const std::string& p_path) const {
    std::lock_guard lock(m_mutex);
    std::vector<RecordedRequest> found;
    for (const RecordedRequest& request : m_requests) {
        // Exact paths only: unlike on(), a path ending in '/' does not gather the requests below
        // it.
        if (request.path == p_path) found.push_back(request);
    }
    return found;
}

}  // namespace support
