/*
 * Holds sent requests in m_pending and answers them at a later frame's end, from a route, the
 * queue or a default failure. send stamps a request with m_frame, and onFrameEnd uses that stamp
 * to let one frame end pass before answering.
 */
#include "support/ScriptedHttp.h"

#include <algorithm>

namespace support {

void ScriptedHttp::route(const std::string& p_prefix, runtime::HttpResponse p_response) {
    route(p_prefix, [p_response](const runtime::HttpRequest&) { return p_response; });
}

void ScriptedHttp::route(const std::string& p_prefix,
                         std::function<runtime::HttpResponse(const runtime::HttpRequest&)> p_answer) {
    m_routes.emplace_back(p_prefix, std::move(p_answer));
}

void ScriptedHttp::unroute(const std::string& p_prefix) {
    std::erase_if(m_routes, [&p_prefix](const auto& p_route) { return p_route.first == p_prefix; });
}

std::uint64_t ScriptedHttp::send(runtime::HttpRequest p_request, std::shared_ptr<base::Life> p_receiver,
                                 Handler p_handler) {
    m_requests.push_back(p_request);
    const std::uint64_t id = ++m_nextId;
    m_pending.push_back({id, m_frame, std::move(p_request), std::move(p_receiver), std::move(p_handler)});
    return id;
}

void ScriptedHttp::cancel(std::uint64_t p_id) {
    std::erase_if(m_pending, [p_id](const Pending& p) { return p.id == p_id; });
}

std::optional<runtime::HttpResponse> ScriptedHttp::answerFor(const runtime::HttpRequest& p_request) {
    // Routes are tried in the order they were added, so the first matching prefix wins and leaves
    // the queue untouched.
    for (const auto& [prefix, answer] : m_routes) {
        if (p_request.url.compare(0, prefix.size(), prefix) == 0) return answer(p_request);
    }
    if (!m_queue.empty()) {
        runtime::HttpResponse response = std::move(m_queue.front());
        m_queue.pop_front();
        return response;
    }
    // No answer keeps the request in m_pending, to be tried again at the next frame's end.
    if (m_hold) return std::nullopt;
    runtime::HttpResponse unreachable;
    unreachable.error = "could not connect";
    return unreachable;
}

void ScriptedHttp::onFrameEnd() {
    std::vector<std::pair<Pending, runtime::HttpResponse>> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // A request sent in frame 0 is passed over at the end of frame 0 and answered at the end
        // of frame 1.
        if (it->frame >= m_frame) {
            ++it;
            continue;
        }
        auto answer = answerFor(it->request);
        if (!answer) {
            ++it;
            continue;
        }
        due.emplace_back(std::move(*it), std::move(*answer));
        it = m_pending.erase(it);
    }
    // Counted up before the handlers run, so a request sent by a handler belongs to the new frame.
    // The handlers run after the loop over m_pending, which they may change.
    ++m_frame;
    for (auto& [pending, response] : due) {
        if (pending.receiver && (pending.receiver->destroyed || pending.receiver->freed)) continue;
        pending.handler(response);
    }
}

}  // namespace support
