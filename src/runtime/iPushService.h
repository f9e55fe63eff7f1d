// The operating system's remote-notification service as an iPhone gives it:
// which alert styles it supports, a subscription, and the token or status
// report that answers it between frames. The defaults are a device without it.
#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"
#include "runtime/iNativeService.h"

namespace runtime {

class iPushService : public iNativeService {
public:
    static constexpr const char* STYLE_ALERT = "alert";
    static constexpr const char* LEVEL_ERROR = "error";

    bool available() const override { return false; }
    virtual std::vector<std::string> supportedStyles() const { return {}; }
    virtual void subscribe(const std::vector<std::string>& p_styles) {}
    virtual void unsubscribe() {}

    base::Signal<const std::string&> signalOnToken;
    base::Signal<const std::string&, const std::string&> signalOnStatus;  // level, text
};

}  // namespace runtime
