// Answers the scripted native services give on a later frame: each waits its
// delay on the virtual clock and is delivered at a frame's end, in order.
#pragma once

#include <functional>
#include <vector>

namespace support {

class ScriptedAnswers {
public:
    // Runs p_answer at the first frame end at least p_delayMs after p_nowMs.
    void later(double p_nowMs, double p_delayMs, std::function<void()> p_answer) {
        m_waiting.push_back({p_nowMs + p_delayMs, m_next++, std::move(p_answer)});
    }
    // Delivers what is due; answers queued meanwhile wait for the next frame.
    void pump(double p_nowMs) {
        std::vector<Waiting> due;
        std::vector<Waiting> rest;
        for (auto& w : m_waiting) (w.dueMs <= p_nowMs ? due : rest).push_back(std::move(w));
        m_waiting = std::move(rest);
        for (auto& w : due) w.answer();
    }
    std::size_t waiting() const { return m_waiting.size(); }

private:
    struct Waiting {
        double dueMs;
        unsigned long order;
        std::function<void()> answer;
    };
    std::vector<Waiting> m_waiting;
    unsigned long m_next = 0;
};

}  // namespace support
