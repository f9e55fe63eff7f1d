// The social network's kit as the tests script it: whether it answers its
// start, what the login dialog answers and when, the token it holds and the
// graph answers; every call is recorded.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/iSocialSdk.h"
#include "support/ScriptedAnswers.h"
#include "support/Switch.h"
#include "support/VirtualClock.h"

namespace support {

class FakeSocialSdk : public runtime::iSocialSdk, public Switch {
public:
    // One scripted answer of the login dialog; silent ones never come.
    struct LoginAnswer {
        runtime::SocialLoginResult result;
        std::optional<runtime::SocialAccessToken> token;  // held after a success
        double delayMs = 0;
        bool silent = false;
    };
    static LoginAnswer success(std::string p_token, std::string p_userId, double p_delayMs = 0);
    static LoginAnswer cancelled();
    static LoginAnswer failure(std::string p_error);
    static LoginAnswer silence();

    FakeSocialSdk(ScriptedAnswers& p_answers, const VirtualClock& p_clock) : m_answers(p_answers), m_clock(p_clock) {}

    bool available() const override { return on; }
    void setLogging(bool p_sdkLog, bool p_sdkVerbose) override { loggingOn = p_sdkLog && p_sdkVerbose; }
    void start(const std::string& p_appId) override;
    std::optional<runtime::SocialAccessToken> accessToken() const override { return token; }
    void login(const std::vector<std::string>& p_readPermissions) override;
    void logout() override;
    int graphGet(const std::string& p_path) override;
    void appInviteDialog(const std::string& p_appLinkUrl) override;
    void gameRequestDialog(const runtime::SocialGameRequest& p_request) override;

    // --- the script ---
    bool answersStart = true;
    std::optional<runtime::SocialAccessToken> token;
    std::deque<LoginAnswer> loginAnswers;      // none left: the dialog is cancelled
    std::map<std::string, std::string> graph;  // path -> JSON answer; others give an error
    std::vector<runtime::SocialStatus> statusOnStart;

    // --- what the game did ---
    bool loggingOn = false;
    std::vector<std::string> startedWith;
    std::vector<std::vector<std::string>> logins;
    int logouts = 0;
    std::vector<std::string> graphPaths;
    std::vector<std::string> invites;
    std::vector<runtime::SocialGameRequest> requests;

private:
    ScriptedAnswers& m_answers;
    const VirtualClock& m_clock;
    int m_nextGraph = 0;
};

}  // namespace support
