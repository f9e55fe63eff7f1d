// The install-attribution kit as the tests script it: its install id and how
// it answers the request for conversion data (a JSON text or a failure),
// after a delay. What the game handed it is recorded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/iAttributionSdk.h"
#include "support/ScriptedAnswers.h"
#include "support/Switch.h"
#include "support/VirtualClock.h"

namespace support {

class FakeAttributionSdk : public runtime::iAttributionSdk, public Switch {
public:
    FakeAttributionSdk(ScriptedAnswers& p_answers, const VirtualClock& p_clock)
        : m_answers(p_answers), m_clock(p_clock) {}

    bool available() const override { return on; }
    void setDeveloperKey(const std::string& p_key, const std::optional<std::string>& p_appId) override {
        developerKey = p_key;
        appId = p_appId;
        keyGiven = true;
    }
    void startTracking() override { ++trackingStarts; }
    std::string installId() const override { return id; }
    void setUserId(const std::string& p_userId) override { userIds.push_back(p_userId); }
    void requestConversionData() override {
        ++conversionRequests;
        if (conversionData) {
            m_answers.later(m_clock.milliseconds(), delayMs,
                            [this, d = *conversionData] { signalOnConversionData.dispatch(d); });
        } else if (conversionFailure) {
            m_answers.later(m_clock.milliseconds(), delayMs,
                            [this, f = *conversionFailure] { signalOnConversionFailed.dispatch(f); });
        }
    }

    std::string id = "1700000000000-1234567";
    std::optional<std::string> conversionData;
    std::optional<std::string> conversionFailure;
    double delayMs = 0;

    bool keyGiven = false;
    std::string developerKey;
    std::optional<std::string> appId;
    int trackingStarts = 0;
    int conversionRequests = 0;
    std::vector<std::string> userIds;

private:
    ScriptedAnswers& m_answers;
    const VirtualClock& m_clock;
};

}  // namespace support
