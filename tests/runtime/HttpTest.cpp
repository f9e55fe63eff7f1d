#include "runtime/desktop/Http.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/FakeServer.h"
#include "support/Polling.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using runtime::HttpRequest;
using runtime::HttpResponse;
using runtime::desktop::Http;
using support::FakeServer;
using support::Reply;
namespace fs = std::filesystem;

HttpRequest get(std::string p_url) {
    HttpRequest request;
    request.url = std::move(p_url);
    return request;
}

HttpRequest post(std::string p_url, std::string p_body, std::string p_type) {
    HttpRequest request = get(std::move(p_url));
    request.method = "POST";
    request.body = std::move(p_body);
    request.headers = {{"Content-Type", std::move(p_type)}};
    return request;
}

// A reply receiver that can go away before its answer comes.
class Receiver : public base::Object {
public:
    std::optional<HttpResponse> reply;
    void onReply(const HttpResponse& p_reply) { reply = p_reply; }
};

class HttpTest : public ::testing::Test {
protected:
    FakeServer m_server;
    Http m_http;

    HttpResponse fetch(HttpRequest p_request) {
        std::optional<HttpResponse> reply;
        m_http.request(std::move(p_request), this, [&reply](const HttpResponse& p_r) { reply = p_r; });
        EXPECT_TRUE(support::pollUntil([this] { m_http.poll(); }, [&] { return reply.has_value(); }));
        return reply.value_or(HttpResponse{-1, {}, "no completion"});
    }
};

TEST_F(HttpTest, PostsAndGetsWithTheirBodyHeadersAndQuery) {
    m_server.on(FakeServer::GAME_PATH, Reply::json(R"({"id":1,"result":1,"output":[]})"));
    m_server.on(FakeServer::STATS_PATH, Reply::json("1"));

    const HttpResponse game = fetch(post(m_server.gameUrl(), R"({"id":1,"actions":[]})", "text/xml; charset=utf-8"));
    EXPECT_TRUE(game.ok()) << game.error;
    EXPECT_EQ(game.status, 200);
    EXPECT_EQ(game.body, R"({"id":1,"result":1,"output":[]})");

    const HttpResponse stats = fetch(get(m_server.statsUrl() + "?compressed=true&packet_time=1700000000"));
    EXPECT_TRUE(stats.ok());

    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, FakeServer::GAME_PATH);
    EXPECT_EQ(requests[0].body, R"({"id":1,"actions":[]})");
    EXPECT_EQ(requests[0].header("content-type"), "text/xml; charset=utf-8");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].query, "compressed=true&packet_time=1700000000");
}

TEST_F(HttpTest, FailuresArriveAsStatusAndError) {
    struct Case {
        const char* what;
        Reply reply;
        double timeoutSeconds;
        int status;
        bool ok;
        std::string body;
    };
    const Case cases[] = {
        {"not found", Reply::error(404), 5, 404, false, "error"},
        {"server error", Reply::error(500), 5, 500, false, "error"},
        {"empty", Reply::empty(), 5, 200, true, ""},
        {"malformed", Reply::malformed(), 5, 200, true, Reply::malformed().body},
        {"slow but in time", Reply::slow(300ms, "late"), 5, 200, true, "late"},
        {"silence", Reply::silence(), 0.3, 0, false, ""},
        {"slower than the timeout", Reply::slow(2000ms, "late"), 0.3, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_server.queue(FakeServer::API_PATH, c.reply);
        HttpRequest request = post(m_server.apiUrl() + "v1/?a=log", "{}", "application/json; charset=utf-8");
        request.timeoutSeconds = c.timeoutSeconds;
        const HttpResponse reply = fetch(request);
        EXPECT_EQ(reply.ok(), c.ok) << reply.error;
        EXPECT_EQ(reply.error.empty(), c.ok);
        EXPECT_EQ(reply.status, c.status);
        if (c.ok || c.status != 0) {
            EXPECT_EQ(reply.body, c.body);
        }
    }
    // A dropped connection is an error whatever status line came first.
    m_server.queue(FakeServer::GAME_PATH, Reply::drop());
    EXPECT_FALSE(fetch(get(m_server.gameUrl())).error.empty());
    // Nobody listening.
    const int port = m_server.port();
    m_server.stop();
    const HttpResponse refused = fetch(get("http://127.0.0.1:" + std::to_string(port) + "/server.php"));
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(HttpTest, AChainOfFileReadsIsAnsweredInOnePollButNeverInsideARequest) {
    support::TempFolder folder;
    std::ofstream(folder.path() / "a.txt") << "a";
    m_http.allowFileRoot(folder.path().string());
    const std::string file = "file://" + (folder.path() / "a.txt").string();
    m_server.on(FakeServer::GAME_PATH, Reply::json("{}"));

    // Each answer asks for the next file, as a loader walking its list does.
    constexpr int LINKS = 2 * Http::MAX_CHAINED_FILE_ROUNDS;
    int calls = 0;
    bool inHandler = false;
    bool nested = false;
    int polls = 0;
    int webAnsweredAt = -1;
    std::function<void(const HttpResponse&)> link = [&](const HttpResponse& p_reply) {
        EXPECT_TRUE(p_reply.ok()) << p_reply.error;
        nested = nested || inHandler;
        inHandler = true;
        if (++calls < LINKS) m_http.request(get(file), this, link);
        inHandler = false;
    };
    m_http.request(get(file), this, link);
    EXPECT_EQ(calls, 0) << "never inside the request";
    // The web is not read again within the poll that asked for it.
    m_http.request(get(file), this, [&](const HttpResponse&) {
        m_http.request(get(m_server.gameUrl()), this, [&](const HttpResponse&) { webAnsweredAt = polls; });
    });

    ++polls;
    m_http.poll();
    EXPECT_EQ(calls, 1 + Http::MAX_CHAINED_FILE_ROUNDS) << "the first read and as many links as one poll takes";
    EXPECT_EQ(webAnsweredAt, -1);
    while (calls < LINKS && polls < 10) {
        ++polls;
        m_http.poll();
    }
    EXPECT_EQ(calls, LINKS);
    EXPECT_EQ(polls, 2);
    EXPECT_FALSE(nested) << "a handler ran inside another";
    EXPECT_TRUE(support::pollUntil([this] { m_http.poll(); }, [&] { return webAnsweredAt != -1; }));
}

TEST_F(HttpTest, NoHandlerRunsForAGoneReceiverOrACancelledRequest) {
    m_server.on(FakeServer::GAME_PATH, Reply::json("{}"));
    base::Owned<Receiver> gone = base::makeOwned<Receiver>();
    Receiver kept;
    Receiver* raw = gone.get();
    m_http.request(get(m_server.gameUrl()), raw, &Receiver::onReply);
    const auto cancelled = m_http.request(get(m_server.gameUrl()), &kept, &Receiver::onReply);
    gone.reset();  // destroyed; its memory lives until the frame ends
    m_http.cancel(cancelled);

    Receiver last;
    m_http.request(get(m_server.gameUrl()), &last, &Receiver::onReply);
    // The skipped ones may finish on another poll than the last one.
    ASSERT_TRUE(
        support::pollUntil([this] { m_http.poll(); }, [&] { return last.reply.has_value() && m_http.pending() == 0; }));
    EXPECT_FALSE(raw->reply);
    EXPECT_FALSE(kept.reply);
    base::Reaper::collect();
}

TEST_F(HttpTest, RedirectsStayOnTheWeb) {
    m_server.on("/moved", Reply::redirect(m_server.gameUrl()));
    m_server.on("/to-file", Reply::redirect("file:///etc/passwd"));
    m_server.on(FakeServer::GAME_PATH, Reply::json("here"));

    const HttpResponse moved = fetch(get(m_server.url("/moved")));
    EXPECT_TRUE(moved.ok());
    EXPECT_EQ(moved.body, "here");
    const HttpResponse toFile = fetch(get(m_server.url("/to-file")));
    EXPECT_FALSE(toFile.ok());
    EXPECT_EQ(toFile.body.find("root:"), std::string::npos);
    EXPECT_FALSE(fetch(get("ftp://127.0.0.1/x")).error.empty());
    HttpRequest injected = get(m_server.gameUrl());
    injected.headers = {{"X-Token", "a\r\nX-Evil: 1"}};
    EXPECT_FALSE(fetch(injected).error.empty());
}

TEST_F(HttpTest, FileAddressesServeOnlyTheContentRoots) {
    support::TempFolder temp;
    const fs::path root = temp.path() / "content";
    fs::create_directories(root / "assets" / "default");
    fs::create_directories(temp.path() / "content-other");
    std::ofstream(root / "assets" / "default" / "LoadingBar1.png") << "png";
    std::ofstream(temp.path() / "secret.txt") << "secret";
    std::ofstream(temp.path() / "content-other" / "x.png") << "other";
    fs::create_symlink(temp.path() / "secret.txt", root / "assets" / "link.txt");
    m_http.allowFileRoot(root.string());

    const std::string base = "file://" + root.string();
    const std::vector<fs::path> roots{fs::weakly_canonical(root)};
    struct Case {
        std::string url;
        bool served;
    };
    const Case cases[] = {
        {base + "/assets/default/LoadingBar1.png", true},
        {base + "/assets/default/LoadingBar1.png?v=13.9.5.5029.1700000000123", true},
        {"file:" + root.string() + "/assets/default/LoadingBar1.png#top", true},
        {"file://localhost" + root.string() + "/assets/./default/LoadingBar1.png", true},
        {base + "/assets/%64efault/LoadingBar1.png", true},
        {base + "/../secret.txt", false},
        {base + "/assets/%2e%2e/%2e%2e/secret.txt", false},
        {base + "/assets/link.txt", false},
        {"file://" + temp.path().string() + "/content-other/x.png", false},
        {"file://example.org" + root.string() + "/assets/default/LoadingBar1.png", false},
        {"file:assets/default/LoadingBar1.png", false},
        {base + "/assets/%00.png", false},
        {base, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Http::fileFor(c.url, roots).has_value(), c.served);
    }

    const HttpResponse served = fetch(get(base + "/assets/default/LoadingBar1.png?v=1"));
    EXPECT_TRUE(served.ok()) << served.error;
    EXPECT_EQ(served.body, "png");
    const HttpResponse missing = fetch(get(base + "/assets/default/none.png"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.error.empty());
    const HttpResponse escaped = fetch(get(base + "/../secret.txt"));
    EXPECT_FALSE(escaped.ok());
    EXPECT_TRUE(escaped.body.empty());
    // A root may also be named as an address ending in '/', as assets addresses do.
    const std::string other = "file://" + (temp.path() / "content-other").string() + "/";
    EXPECT_FALSE(fetch(get(other + "x.png")).ok());
    m_http.allowFileRoot(other);
    EXPECT_EQ(fetch(get(other + "x.png")).body, "other");
}

TEST(HttpsTest, ASelfSignedCertificateIsRefused) {
    FakeServer server(FakeServer::Transport::HttpsSelfSigned);
    server.on(FakeServer::GAME_PATH, Reply::json("{}"));
    Http http;
    std::optional<HttpResponse> reply;
    int owner = 0;
    http.request(post(server.gameUrl(), "{}", "text/xml; charset=utf-8"), &owner,
                 [&](const HttpResponse& p_r) { reply = p_r; });
    ASSERT_TRUE(support::pollUntil([&] { http.poll(); }, [&] { return reply.has_value(); }));
    EXPECT_FALSE(reply->ok());
    EXPECT_EQ(reply->status, 0);
    EXPECT_NE(reply->error.find("certificate"), std::string::npos) << reply->error;
    EXPECT_TRUE(server.requests().empty()) << "nothing was sent to an unverified peer";
}

}  // namespace
