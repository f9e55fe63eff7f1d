// What a phone or a hosting page offers and a desktop has not: the social SDK,
// the page bridge, push, attribution, video ads, the store. Each reports that it
// is not available; the network counts as connected.
#pragma once

#include "runtime/Device.h"

namespace runtime::desktop {

class DesktopNativeServices : public iNativeServices {
public:
    iNativeService& socialSdk() override { return m_none; }
    iNativeService& pageBridge() override { return m_none; }
    iNativeService& nativeExtension() override { return m_none; }
    iNativeService& push() override { return m_none; }
    iNativeService& attribution() override { return m_none; }
    iNativeService& videoAds() override { return m_none; }
    iNativeService& store() override { return m_none; }
    bool networkConnected() const override { return true; }

private:
    struct Unavailable : iNativeService {
        bool available() const override { return false; }
    };
    Unavailable m_none;
};

}  // namespace runtime::desktop
