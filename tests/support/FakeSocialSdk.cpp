/*
 * Records the game's calls and hands the scripted answers to m_answers, timed from the virtual
 * clock, which later dispatch the matching signals. The login answers come from a queue, the graph
 * answers from a map, and the dialogs have fixed outcomes. The held token changes when a
 * successful login answer arrives or at logout.
 */
#include "support/FakeSocialSdk.h"

namespace support {

FakeSocialSdk::LoginAnswer FakeSocialSdk::success(std::string p_token, std::string p_userId, double p_delayMs) {
    LoginAnswer answer;
    answer.result.success = true;
    answer.token = runtime::SocialAccessToken{std::move(p_token), std::move(p_userId)};
    answer.delayMs = p_delayMs;
    return answer;
}

FakeSocialSdk::LoginAnswer FakeSocialSdk::cancelled() {
    LoginAnswer answer;
    answer.result.cancelled = true;
    return answer;
}

FakeSocialSdk::LoginAnswer FakeSocialSdk::failure(std::string p_error) {
    LoginAnswer answer;
    answer.result.error = std::move(p_error);
    return answer;
}

FakeSocialSdk::LoginAnswer FakeSocialSdk::silence() {
    LoginAnswer answer;
    answer.silent = true;
    return answer;
}

void FakeSocialSdk::start(const std::string& p_appId) {
    startedWith.push_back(p_appId);
    // The start is recorded even when it stays unanswered.
    if (!answersStart) return;
    m_answers.later(m_clock.milliseconds(), 0, [this] {
        // Statuses go out before the ready signal, and are read when the answer runs, not when
        // start() is called.
        for (const auto& status : statusOnStart) signalOnStatus.dispatch(status);
        signalOnReady.dispatch();
    });
}

void FakeSocialSdk::login(const std::vector<std::string>& p_readPermissions) {
    logins.push_back(p_readPermissions);
    LoginAnswer answer = cancelled();
    if (!loginAnswers.empty()) {
        answer = loginAnswers.front();
        // Taken off the queue before the silence check, so a silent answer uses up one login too.
        loginAnswers.pop_front();
    }
    if (answer.silent) return;
    m_answers.later(m_clock.milliseconds(), answer.delayMs, [this, answer] {
        // Set before the dispatch, so listeners already find the new token in accessToken(). A
        // cancelled or failed login leaves the earlier one in place.
        if (answer.result.success) token = answer.token;
        signalOnLogin.dispatch(answer.result);
    });
}

void FakeSocialSdk::logout() {
    ++logouts;
    token.reset();
}

int FakeSocialSdk::graphGet(const std::string& p_path) {
    graphPaths.push_back(p_path);
    // Ids start at 1 and rise by one per call, which lets the game pair an answer with its
    // request.
    const int id = ++m_nextGraph;
    const auto found = graph.find(p_path);
    // Chosen now and captured, so later changes to graph do not alter an answer already under way.
    const std::string answer = found != graph.end()
                                   ? found->second
                                   : R"({"error":{"code":190,"type":"OAuthException","message":"not scripted"}})";
    m_answers.later(m_clock.milliseconds(), 0, [this, id, answer] { signalOnGraph.dispatch(id, answer); });
    return id;
}

void FakeSocialSdk::appInviteDialog(const std::string& p_appLinkUrl) {
    invites.push_back(p_appLinkUrl);
    m_answers.later(m_clock.milliseconds(), 0, [this] { signalOnDialog.dispatch("appInvite", "cancelled"); });
}

void FakeSocialSdk::gameRequestDialog(const runtime::SocialGameRequest& p_request) {
    requests.push_back(p_request);
    m_answers.later(m_clock.milliseconds(), 0, [this] { signalOnDialog.dispatch("gameRequest", "sent"); });
}

}  // namespace support
