/*
 * Starts the advertising SDK, passes on requests for a video and turns the SDK's statuses into
 * statistics and completion signals. A request only asks for a video: showing it happens in
 * onStatus when the SDK reports one available, and the result comes with a later status. The
 * statistics and the SDK may each be null, which turns off reporting or playing.
 */
#include "core/AdsSystem.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/Debug.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/server/stats/AppStatsSystem.h"

namespace core {

namespace {
constexpr const char* STATS_ACTION = "stats:act_client";
}

AdsSystem::AdsSystem(iStatsSystem* p_stats, iRewardedVideoSdk* p_sdk) : m_stats(p_stats), m_sdk(p_sdk) {}

// iOS has one set for development and release alike; the choice by isDevelopment applies to the
// other platforms.
const AdsSystem::Credentials& AdsSystem::credentials() {
    if (Session::isIOS()) return CREDENTIALS_IOS;
    return Switches::isDevelopment() ? CREDENTIALS_ANDROID_DEVELOPMENT : CREDENTIALS_ANDROID;
}

void AdsSystem::init() {
    if (m_initCalled) return;
    // Set before the start is tried, so a failed or absent SDK is not tried again by a second
    // call.
    m_initCalled = true;
    if (m_sdk == nullptr) return;
    try {
        const Credentials& keys = credentials();
        m_credentialsToken = m_sdk->start(keys.appId, keys.securityToken, Session::PID());
        m_sdk->signalOnStatus.add(this, &AdsSystem::onStatus);
        m_sdk->signalOnException.add(this, &AdsSystem::onException);
        // Reached when neither the start nor the two subscriptions threw; until then requests stop
        // at PLAY_NOT_INITIALIZED.
        m_initialized = true;
        report("INITIALIZED");
    } catch (const std::exception& p_error) {
        Debug::error(p_error.what());
    }
}

void AdsSystem::requestRewardedVideoAds(const std::string& p_source) {
    report("PLAY", "source", p_source);
    if (!m_initialized) {
        report("PLAY_NOT_INITIALIZED");
        return;
    }
    try {
        m_sdk->requestRewardedVideo();
    } catch (const std::exception& p_error) {
        report("PLAY_ERROR");
        Debug::error(p_error.what());
    }
}

void AdsSystem::onStatus(iRewardedVideoSdk::Status p_status, const std::string& p_message) {
    using Status = iRewardedVideoSdk::Status;
    switch (p_status) {
        case Status::Started:
            report("STARTED");
            break;
        case Status::ClosedFinished:
            report("CLOSE_FINISHED");
            m_signalAdCompleted.dispatch(VIDEO_FINISHED);
            break;
        case Status::ClosedAborted:
            report("CLOSE_ABORTED");
            m_signalAdCompleted.dispatch(VIDEO_ABORTED);
            break;
        case Status::Available:
            report("AVAILABLE");
            try {
                // Success sends no completion signal, since a closing status brings the result; a
                // throw counts as unavailable, so that listeners still get an outcome.
                m_sdk->showRewardedVideo();
                report("AVAILABLE_SUCCESS");
            } catch (const std::exception&) {
                report("AVAILABLE_FAIL");
                m_signalAdCompleted.dispatch(VIDEO_UNAVAILABLE);
            }
            break;
        case Status::Unavailable:
            report("UNAVAILABLE");
            m_signalAdCompleted.dispatch(VIDEO_UNAVAILABLE);
            break;
        case Status::Error:
            report("ERROR", "message", p_message);
            m_signalAdCompleted.dispatch(VIDEO_ERROR);
            break;
    }
}

void AdsSystem::onException(const std::string& p_message) {
    report("EXCEPTION", "message", p_message);
    Debug::error(p_message);
}

// The step is nested under data: a request from "shop" gives state PLAY and source shop inside it.
// The ordered JSON type keeps state ahead of the extra field, which is left out when its name is
// empty.
void AdsSystem::report(const std::string& p_state, const std::string& p_field, const std::string& p_value) {
    if (m_stats == nullptr) return;
    nlohmann::ordered_json step = nlohmann::ordered_json::object();
    step["state"] = p_state;
    if (!p_field.empty()) step[p_field] = p_value;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["action"] = AppStatsSystem::EVENT_VIDEO;
    data["data"] = std::move(step);
    m_stats->addStats(STATS_ACTION, data);
}

// Clearing m_stats makes report return at once, so a late call sends no statistics.
void AdsSystem::_destroy() {
    // Read by the calls an outside holder may still make.
    m_stats = nullptr;
    m_signalAdCompleted.removeAll();
    AbstractClass::_destroy();
}

}  // namespace core
