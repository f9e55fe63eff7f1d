// A rewarded-video advertising SDK as the ads adapter drives it. Its calls may
// throw; its answers come as status and exception events.
#pragma once

#include <string>

#include "base/Signal.h"

namespace core {

class iRewardedVideoSdk {
public:
    enum class Status { Started, ClosedFinished, ClosedAborted, Available, Unavailable, Error };

    virtual ~iRewardedVideoSdk() = default;
    // Starts the SDK for one app and user; gives the credentials token it returns.
    virtual std::string start(const std::string& p_appId, const std::string& p_securityToken,
                              const std::string& p_userId) = 0;
    // Asks for a video; Available or Unavailable follows.
    virtual void requestRewardedVideo() = 0;
    // Shows the video that became available.
    virtual void showRewardedVideo() = 0;

    // The status, and the SDK's message with Error.
    base::Signal<Status, const std::string&> signalOnStatus;
    base::Signal<const std::string&> signalOnException;
};

}  // namespace core
