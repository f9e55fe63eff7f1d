// The game's native extension as the tests script it: whether its channel
// opens, what each function answers at once, and the status reports a call
// starts, delivered on a later frame. Every call is recorded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/iNativeExtension.h"
#include "support/ScriptedAnswers.h"
#include "support/Switch.h"
#include "support/VirtualClock.h"

namespace support {

class FakeNativeExtension : public runtime::iNativeExtension, public Switch {
public:
    using Report = std::pair<std::string, std::string>;  // code, level

    FakeNativeExtension(ScriptedAnswers& p_answers, const VirtualClock& p_clock)
        : m_answers(p_answers), m_clock(p_clock) {}

    bool available() const override { return on; }
    bool open(const std::string& p_extensionId) override {
        opened.push_back(p_extensionId);
        m_open = on && opens;
        return m_open;
    }
    std::optional<std::string> call(const std::string& p_function,
                                    const std::vector<std::string>& p_arguments) override {
        if (!m_open) return std::nullopt;
        calls.emplace_back(p_function, p_arguments);
        if (const auto reports = reportsAfter.find(p_function); reports != reportsAfter.end()) {
            for (const Report& r : reports->second) report(r.first, r.second, delayMs);
        }
        const auto found = answers.find(p_function);
        return found != answers.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
    // A status report of the extension, on a frame's end after the delay.
    void report(const std::string& p_code, const std::string& p_level, double p_delayMs = 0) {
        m_answers.later(m_clock.milliseconds(), p_delayMs,
                        [this, p_code, p_level] { signalOnStatus.dispatch(p_code, p_level); });
    }
    int callsOf(const std::string& p_function) const {
        int count = 0;
        for (const auto& c : calls) count += c.first == p_function ? 1 : 0;
        return count;
    }

    bool opens = true;
    double delayMs = 0;
    std::map<std::string, std::string> answers;
    std::map<std::string, std::vector<Report>> reportsAfter;
    std::vector<std::string> opened;
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;

private:
    ScriptedAnswers& m_answers;
    const VirtualClock& m_clock;
    bool m_open = false;
};

}  // namespace support
