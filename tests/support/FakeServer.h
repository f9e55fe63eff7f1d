// A stand-in for the game server, the statistics endpoint and the API endpoint
// on the loopback address, for tests that go through real HTTP. Each path
// answers as the test scripts it, and every request is recorded. It can also be
// silent, fail, answer empty or garbled, answer slowly or drop the connection.
//
// It listens on 127.0.0.1 only, at a free port, and stops itself when the test
// ends or at the latest after MAX_LIFETIME.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;  // as sent, without the '?'
    std::multimap<std::string, std::string> headers;
    std::string body;
    // The first value of a header (names compare without case), or "".
    std::string header(const std::string& p_name) const;
};

struct Reply {
    enum class Mode {
        Answer,   // status, content type and body
        Silence,  // never answers while the test runs
        Drop,     // starts the answer and closes the connection halfway
    };
    Mode mode = Mode::Answer;
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::chrono::milliseconds delay{0};  // a slow answer
    std::vector<std::pair<std::string, std::string>> headers;

    static Reply answer(int p_status, std::string p_body) {
        Reply reply;
        reply.status = p_status;
        reply.body = std::move(p_body);
        return reply;
    }
    static Reply json(std::string p_body) { return answer(200, std::move(p_body)); }
    static Reply error(int p_status) { return answer(p_status, "error"); }
    static Reply empty() { return answer(200, ""); }
    static Reply malformed() { return answer(200, "{\"result\": 1, \"output\": [ <html"); }
    static Reply silence() { return withMode(Mode::Silence); }
    static Reply drop() { return withMode(Mode::Drop); }
    static Reply withMode(Mode p_mode) {
        Reply reply;
        reply.mode = p_mode;
        return reply;
    }
    static Reply slow(std::chrono::milliseconds p_delay, std::string p_body) {
        Reply reply = json(std::move(p_body));
        reply.delay = p_delay;
        return reply;
    }
    static Reply redirect(std::string p_location) {
        Reply reply = answer(302, "");
        reply.headers.emplace_back("Location", std::move(p_location));
        return reply;
    }
};

class FakeServer {
public:
    enum class Transport { Http, HttpsSelfSigned };
    using Script = std::function<Reply(const RecordedRequest&)>;

    static constexpr const char* GAME_PATH = "/server.php";
    static constexpr const char* STATS_PATH = "/stats.php";
    static constexpr const char* API_PATH = "/api/";  // the log goes to API_PATH + "v1/"
    static constexpr std::chrono::seconds MAX_LIFETIME{120};
    static constexpr std::chrono::seconds SILENCE_LIMIT{30};

    explicit FakeServer(Transport p_transport = Transport::Http);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:PORT" followed by p_path.
    std::string url(const std::string& p_path) const;
    std::string gameUrl() const { return url(GAME_PATH); }
    std::string statsUrl() const { return url(STATS_PATH); }
    std::string apiUrl() const { return url(API_PATH); }

    // The standing answer of every request to a path (or below it, for a path
    // ending in '/'). Unscripted paths answer 404.
    void on(const std::string& p_path, Reply p_reply);
    void on(const std::string& p_path, Script p_script);
    // One answer for the next request to the path, before the standing one.
    void queue(const std::string& p_path, Reply p_reply);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests(const std::string& p_path) const;

    // Ends silent answers at once; the destructor calls it.
    void stop();

private:
    struct Impl;
    Reply answerFor(const RecordedRequest& p_request);
    // Waits out a silence or a delay, but never past stop().
    void wait(std::chrono::milliseconds p_time);

    std::unique_ptr<Impl> m_impl;
    int m_port = 0;
    std::string m_scheme;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::map<std::string, Script> m_scripts;
    std::map<std::string, std::deque<Reply>> m_queued;
    std::vector<RecordedRequest> m_requests;
    std::thread m_listener;
    std::thread m_watchdog;
};

}  // namespace support
