// A rendering backend's own loader of pictures: queue addresses, load them all,
// hear when every one has arrived or the first one failed.
#pragma once

#include <string>

#include "base/Signal.h"

namespace core {

class iAssets {
public:
    virtual ~iAssets() = default;
    virtual void destroy() = 0;
    virtual void init() = 0;
    // None before init and after destroy.
    virtual base::Signal<>* s_onInitialized() = 0;
    virtual base::Signal<const std::string&>* s_onInitFailed() = 0;
    virtual void load() = 0;
};

}  // namespace core
