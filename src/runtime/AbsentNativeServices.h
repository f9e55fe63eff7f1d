// What a phone or a hosting page offers and a desktop or a plain browser page
// has not: the social SDK, the page bridge, push, attribution, video ads, the
// store. Each reports that it is not available; the network counts as
// connected unless a device knows better.
#pragma once

#include "runtime/Device.h"

namespace runtime {

class AbsentNativeServices : public iNativeServices {
public:
    iSocialSdk& socialSdk() override { return m_socialSdk; }
    iPageBridge& pageBridge() override { return m_pageBridge; }
    iNativeExtension& nativeExtension() override { return m_nativeExtension; }
    iPushService& push() override { return m_push; }
    iAttributionSdk& attribution() override { return m_attribution; }
    iNativeService& videoAds() override { return m_none; }
    iNativeService& store() override { return m_none; }
    bool networkConnected() const override { return true; }

private:
    struct Unavailable : iNativeService {
        bool available() const override { return false; }
    };
    Unavailable m_none;
    // The interfaces' own answers are those of a device without the service.
    iSocialSdk m_socialSdk;
    iPageBridge m_pageBridge;
    iNativeExtension m_nativeExtension;
    iPushService m_push;
    iAttributionSdk m_attribution;
};

}  // namespace runtime
