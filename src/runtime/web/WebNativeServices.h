// What a phone or a hosting page offers the game, in a browser page: the page
// itself, through its bridge; every other service answers as a device without
// it; the network counts as connected while the browser says it is online.
#pragma once

#include "runtime/AbsentNativeServices.h"
#include "runtime/web/WebPageBridge.h"

namespace runtime::web {

class WebNativeServices : public AbsentNativeServices {
public:
    bool networkConnected() const override;
    iPageBridge& pageBridge() override { return m_page; }
    WebPageBridge& page() { return m_page; }

private:
    WebPageBridge m_page;
};

}  // namespace runtime::web
