// What a phone or a hosting page offers the game, in a browser page: each
// service answers as a device without it; the network counts as connected
// while the browser says it is online.
#pragma once

#include "runtime/AbsentNativeServices.h"

namespace runtime::web {

class WebNativeServices : public AbsentNativeServices {
public:
    bool networkConnected() const override;
};

}  // namespace runtime::web
