// Rewarded videos through an advertising SDK, with every step reported to the
// statistics. The SDK is optional: a build without it never shows a video, and
// each request is only reported.
#pragma once

#include <string>

#include "base/ProcessState.h"
#include "core/AbstractClass.h"
#include "core/iAdsSystem.h"
#include "core/iRewardedVideoSdk.h"

namespace core {

class iStatsSystem;

class AdsSystem : public AbstractClass, public iAdsSystem {
public:
    // An app id (a short decimal number) and its security token (32 hex digits).
    struct Credentials {
        std::string appId;
        std::string securityToken;
    };
    // Build settings, one set per case; none is built in.
    static inline Credentials CREDENTIALS_IOS;
    static inline Credentials CREDENTIALS_ANDROID;
    static inline Credentials CREDENTIALS_ANDROID_DEVELOPMENT;

    // p_sdk is null where the SDK is not part of the build; it outlives this system.
    AdsSystem(iStatsSystem* p_stats, iRewardedVideoSdk* p_sdk);

    void destroy() override { base::Object::destroy(); }
    // Runs once.
    void init() override;
    void requestRewardedVideoAds(const std::string& p_source) override;
    base::Signal<int>& signalAdCompleted() override { return m_signalAdCompleted; }

    bool initialized() const { return m_initialized; }

protected:
    void _destroy() override;

private:
    static const Credentials& credentials();
    void report(const std::string& p_state, const std::string& p_field = "", const std::string& p_value = "");
    void onStatus(iRewardedVideoSdk::Status p_status, const std::string& p_message);
    void onException(const std::string& p_message);

    iStatsSystem* m_stats;
    iRewardedVideoSdk* m_sdk;
    bool m_initCalled = false;
    bool m_initialized = false;
    std::string m_credentialsToken;
    base::Signal<int> m_signalAdCompleted;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::AdsSystem", [] {
                                                                    CREDENTIALS_IOS = {};
                                                                    CREDENTIALS_ANDROID = {};
                                                                    CREDENTIALS_ANDROID_DEVELOPMENT = {};
                                                                }};
};

}  // namespace core
