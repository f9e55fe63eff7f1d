// The social network's own kit on a phone: it starts with the game's app id,
// keeps the player's access token, logs in and out with its dialog, answers
// graph requests and opens the invite and gift dialogs. Every answer arrives
// on a later frame through the signals. The defaults are a device without it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "runtime/iNativeService.h"

namespace runtime {

struct SocialAccessToken {
    std::string token;
    std::string userId;
};

// The login dialog's answer: success, cancelled by the player, or an error text.
struct SocialLoginResult {
    bool success = false;
    bool cancelled = false;
    std::string error;
};

struct SocialGameRequest {
    std::string title;
    std::string message;
    std::string actionType;  // "send"
    std::vector<std::string> recipients;
    std::string objectId;
};

// A status report of the kit, for the log.
struct SocialStatus {
    std::string type;
    std::string code;
    std::string level;
};

class iSocialSdk : public iNativeService {
public:
    static constexpr const char* ACTION_SEND = "send";

    bool available() const override { return false; }
    virtual void setLogging(bool p_sdkLog, bool p_sdkVerbose) {}
    // signalOnReady follows once the kit has started.
    virtual void start(const std::string& p_appId) {}
    virtual std::optional<SocialAccessToken> accessToken() const { return std::nullopt; }
    // signalOnLogin follows.
    virtual void login(const std::vector<std::string>& p_readPermissions) {}
    virtual void logout() {}
    // A GET of a graph path ("me"); signalOnGraph follows with the id given here
    // and the answer as JSON text (an "error" object on failure). 0: not sent.
    virtual int graphGet(const std::string& p_path) { return 0; }
    // The dialogs answer on signalOnDialog with their name and a result text.
    virtual void appInviteDialog(const std::string& p_appLinkUrl) {}
    virtual void gameRequestDialog(const SocialGameRequest& p_request) {}

    base::Signal<> signalOnReady;
    base::Signal<const SocialLoginResult&> signalOnLogin;
    base::Signal<int, const std::string&> signalOnGraph;
    base::Signal<const std::string&, const std::string&> signalOnDialog;
    base::Signal<const SocialStatus&> signalOnStatus;
};

}  // namespace runtime
