// The install-attribution service's kit on a phone: it is given the developer
// key and app id, tracks the install, names it, learns the player's id and
// answers a request for the install's conversion data between frames. The
// defaults are a device without it.
#pragma once

#include <optional>
#include <string>

#include "base/Signal.h"
#include "runtime/iNativeService.h"

namespace runtime {

class iAttributionSdk : public iNativeService {
public:
    bool available() const override { return false; }
    virtual void setDeveloperKey(const std::string& p_key, const std::optional<std::string>& p_appId) {}
    virtual void startTracking() {}
    virtual std::string installId() const { return {}; }
    virtual void setUserId(const std::string& p_userId) {}
    // Answered by signalOnConversionData (a JSON text) or signalOnConversionFailed.
    virtual void requestConversionData() {}

    base::Signal<const std::string&> signalOnConversionData;
    base::Signal<const std::string&> signalOnConversionFailed;
};

}  // namespace runtime
