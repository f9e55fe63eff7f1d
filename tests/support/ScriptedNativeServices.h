// The virtual device's native services: each is available or not as a test
// says, so the game's paths for phones and for the desktop can both be run.
// The kits answer as scripted, on a frame's end after their delay.
#pragma once

#include "runtime/Device.h"
#include "support/FakeAttributionSdk.h"
#include "support/FakeNativeExtension.h"
#include "support/FakePageBridge.h"
#include "support/FakePushService.h"
#include "support/FakeSocialSdk.h"
#include "support/ScriptedAnswers.h"
#include "support/Switch.h"
#include "support/VirtualClock.h"

namespace support {

class ScriptedNativeServices : public runtime::iNativeServices {
public:
    struct Service : runtime::iNativeService, Switch {
        bool available() const override { return on; }
    };

    explicit ScriptedNativeServices(const VirtualClock& p_clock)
        : m_clock(p_clock),
          m_socialSdk(m_answers, p_clock),
          m_pageBridge(m_answers, p_clock),
          m_nativeExtension(m_answers, p_clock),
          m_push(m_answers, p_clock),
          m_attribution(m_answers, p_clock) {}

    FakeSocialSdk& socialSdk() override { return m_socialSdk; }
    FakePageBridge& pageBridge() override { return m_pageBridge; }
    FakeNativeExtension& nativeExtension() override { return m_nativeExtension; }
    FakePushService& push() override { return m_push; }
    FakeAttributionSdk& attribution() override { return m_attribution; }
    runtime::iNativeService& videoAds() override { return m_videoAds; }
    runtime::iNativeService& store() override { return m_store; }
    bool networkConnected() const override { return m_connected; }

    void setAll(bool p_available) {
        m_socialSdk.on = m_pageBridge.on = m_nativeExtension.on = m_push.on = m_attribution.on = p_available;
        m_videoAds.on = m_store.on = p_available;
    }
    void setConnected(bool p_connected) { m_connected = p_connected; }
    // The frame's end: the kits' answers that are due.
    void pump() { m_answers.pump(m_clock.milliseconds()); }
    std::size_t answersWaiting() const { return m_answers.waiting(); }
    // The switch of one of these services: service(native().push()).on = true.
    Switch& service(runtime::iNativeService& p_which) {
        if (&p_which == &m_socialSdk) return m_socialSdk;
        if (&p_which == &m_pageBridge) return m_pageBridge;
        if (&p_which == &m_nativeExtension) return m_nativeExtension;
        if (&p_which == &m_push) return m_push;
        if (&p_which == &m_attribution) return m_attribution;
        if (&p_which == &m_videoAds) return m_videoAds;
        return m_store;
    }

private:
    const VirtualClock& m_clock;
    ScriptedAnswers m_answers;
    FakeSocialSdk m_socialSdk;
    FakePageBridge m_pageBridge;
    FakeNativeExtension m_nativeExtension;
    FakePushService m_push;
    FakeAttributionSdk m_attribution;
    Service m_videoAds, m_store;
    bool m_connected = true;
};

}  // namespace support
