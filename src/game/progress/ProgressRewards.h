// The counters behind the gem rewards that appear on the board (how many the
// player is owed, how many refill steps until the next), a box counter and six
// grade counters. Saved under "rewards" exactly as loaded, unknown keys kept.
#pragma once

#include "base/Json.h"
#include "base/Signal.h"
#include "game/progress/ProgressStore.h"

namespace game {

class ProgressRewards {
public:
    static constexpr const char* KEY = "rewards";
    static constexpr int GRADES = 6;
    static constexpr int GRADE1_START = 1000;

    explicit ProgressRewards(ProgressStore& p_store) : m_store(p_store) {}

    // A null value keeps the counters; the object is held as it came.
    void parse(const base::json::Json& p_value);
    int gems() const { return read("gems"); }
    int moves_to_gem() const { return read("moves_to_gem"); }
    int box_collected() const { return read("box_collected"); }
    int grade(int p_grade) const { return read("grade" + std::to_string(p_grade)); }
    void setGems(int p_value);
    void setMoves_to_gem(int p_value);
    void setBox_collected(int p_value);
    void reset();
    base::json::Json exportData() const { return m_data; }
    void save();
    void destroy();

    base::Signal<int, int> signalChangeGrade;
    base::Signal<int> signalChangeGems;
    base::Signal<int> signalChangeMoves;
    base::Signal<int> signalChangeCooldown;

private:
    int read(const std::string& p_key) const { return base::json::integer(m_data, p_key); }
    void write(const char* p_key, int p_value);

    ProgressStore& m_store;
    base::json::Json m_data = base::json::Json::object();
    bool m_destroyed = false;
};

}  // namespace game
