// The hosting page as the tests script it: it records the game's calls and the
// names the game registered, and calls those names back on a later frame.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/iPageBridge.h"
#include "support/ScriptedAnswers.h"
#include "support/Switch.h"
#include "support/VirtualClock.h"

namespace support {

class FakePageBridge : public runtime::iPageBridge, public Switch {
public:
    FakePageBridge(ScriptedAnswers& p_answers, const VirtualClock& p_clock) : m_answers(p_answers), m_clock(p_clock) {}

    bool available() const override { return on; }
    bool call(const std::string& p_function, const std::vector<std::string>& p_jsonArguments) override {
        if (!on) return false;
        calls.emplace_back(p_function, p_jsonArguments);
        return true;
    }
    bool addCallback(const std::string& p_name) override {
        if (!on) return false;
        registered.insert(p_name);
        return true;
    }
    // The page calls a name on the next frame's end; unregistered names are lost.
    void pageCalls(const std::string& p_name, std::vector<std::string> p_jsonArguments) {
        m_answers.later(m_clock.milliseconds(), 0, [this, p_name, args = std::move(p_jsonArguments)] {
            if (registered.count(p_name) != 0) signalOnCall.dispatch(p_name, args);
        });
    }

    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
    std::set<std::string> registered;

private:
    ScriptedAnswers& m_answers;
    const VirtualClock& m_clock;
};

}  // namespace support
