// The virtual device's HTTP: answers from responses a test queued, each on a
// frame after the one that asked, and keeps every request for the test to read.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "runtime/Device.h"

namespace support {

class ScriptedHttp : public runtime::iHttp {
public:
    // Answers requests whose address begins with p_prefix, as often as asked.
    void route(const std::string& p_prefix, runtime::HttpResponse p_response);
    // Answers requests whose address begins with p_prefix as p_answer says (a peer, for instance).
    void route(const std::string& p_prefix, std::function<runtime::HttpResponse(const runtime::HttpRequest&)> p_answer);
    // Takes back the routes of exactly that prefix.
    void unroute(const std::string& p_prefix);
    // Answers the next request that no route takes.
    void queue(runtime::HttpResponse p_response) { m_queue.push_back(std::move(p_response)); }
    // Without a route or a queued answer, a request waits (true) or fails as
    // an unreachable server does (false, the default).
    void setHoldUnanswered(bool p_hold) { m_hold = p_hold; }

    void cancel(std::uint64_t p_id) override;
    void allowFileRoot(const std::string& p_root) override { m_fileRoots.push_back(p_root); }

    // The frame's end: answers what was asked before this frame.
    void onFrameEnd();
    void poll() override { onFrameEnd(); }

    const std::vector<runtime::HttpRequest>& requests() const { return m_requests; }
    const std::vector<std::string>& fileRoots() const { return m_fileRoots; }
    std::size_t waiting() const { return m_pending.size(); }

protected:
    std::uint64_t send(runtime::HttpRequest p_request, std::shared_ptr<base::Life> p_receiver,
                       Handler p_handler) override;

private:
    struct Pending {
        std::uint64_t id;
        std::uint64_t frame;
        runtime::HttpRequest request;
        std::shared_ptr<base::Life> receiver;
        Handler handler;
    };
    std::optional<runtime::HttpResponse> answerFor(const runtime::HttpRequest& p_request);

    std::vector<std::pair<std::string, std::function<runtime::HttpResponse(const runtime::HttpRequest&)>>> m_routes;
    std::deque<runtime::HttpResponse> m_queue;
    std::vector<Pending> m_pending;
    std::vector<runtime::HttpRequest> m_requests;
    std::vector<std::string> m_fileRoots;
    std::uint64_t m_nextId = 0;
    std::uint64_t m_frame = 0;
    bool m_hold = false;
};

}  // namespace support
