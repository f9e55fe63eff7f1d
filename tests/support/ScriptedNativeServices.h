// The virtual device's native services: each is available or not as a test
// says, so the game's paths for phones and for the desktop can both be run.
#pragma once

#include "runtime/Device.h"

namespace support {

class ScriptedNativeServices : public runtime::iNativeServices {
public:
    struct Service : runtime::iNativeService {
        bool available() const override { return on; }
        bool on = false;
    };

    runtime::iNativeService& socialSdk() override { return m_socialSdk; }
    runtime::iNativeService& pageBridge() override { return m_pageBridge; }
    runtime::iNativeService& nativeExtension() override { return m_nativeExtension; }
    runtime::iNativeService& push() override { return m_push; }
    runtime::iNativeService& attribution() override { return m_attribution; }
    runtime::iNativeService& videoAds() override { return m_videoAds; }
    runtime::iNativeService& store() override { return m_store; }
    bool networkConnected() const override { return m_connected; }

    void setAll(bool p_available) {
        for (Service* s :
             {&m_socialSdk, &m_pageBridge, &m_nativeExtension, &m_push, &m_attribution, &m_videoAds, &m_store}) {
            s->on = p_available;
        }
    }
    void setConnected(bool p_connected) { m_connected = p_connected; }
    Service& service(runtime::iNativeService& p_which) { return static_cast<Service&>(p_which); }

private:
    Service m_socialSdk, m_pageBridge, m_nativeExtension, m_push, m_attribution, m_videoAds, m_store;
    bool m_connected = true;
};

}  // namespace support
