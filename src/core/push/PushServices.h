// What the push registration works with: the web, the phone's notification
// service and the clock its time-out runs on.
#pragma once

#include "base/Tween.h"
#include "runtime/Device.h"

namespace core {

struct PushServices {
    runtime::iHttp& http;
    runtime::iPushService& push;
    base::TweenClock& clock = base::TweenClock::shared();
};

}  // namespace core
