// The phone's remote-notification service as the tests script it: the styles
// it supports and how a subscription is answered (a token, a status report or
// nothing), after a delay.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/iPushService.h"
#include "support/ScriptedAnswers.h"
#include "support/Switch.h"
#include "support/VirtualClock.h"

namespace support {

class FakePushService : public runtime::iPushService, public Switch {
public:
    FakePushService(ScriptedAnswers& p_answers, const VirtualClock& p_clock) : m_answers(p_answers), m_clock(p_clock) {}

    bool available() const override { return on; }
    std::vector<std::string> supportedStyles() const override { return styles; }
    void subscribe(const std::vector<std::string>& p_styles) override {
        subscriptions.push_back(p_styles);
        if (token) {
            m_answers.later(m_clock.milliseconds(), delayMs, [this, t = *token] { signalOnToken.dispatch(t); });
        } else if (status) {
            m_answers.later(m_clock.milliseconds(), delayMs,
                            [this, s = *status] { signalOnStatus.dispatch(s.first, s.second); });
        }
    }
    void unsubscribe() override { ++unsubscribes; }

    std::vector<std::string> styles{STYLE_ALERT};
    std::optional<std::string> token;                           // the answer, or
    std::optional<std::pair<std::string, std::string>> status;  // level and text; neither: silence
    double delayMs = 0;
    std::vector<std::vector<std::string>> subscriptions;
    int unsubscribes = 0;

private:
    ScriptedAnswers& m_answers;
    const VirtualClock& m_clock;
};

}  // namespace support
