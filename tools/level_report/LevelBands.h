// The win rates a level is tuned to, over many seeds and without purchases:
// the first levels are won nearly always, a patient's level is a boss fight,
// ordinary levels sit between, none falls very low and boards seldom stick.
#pragma once

#include <set>
#include <string>

namespace report {

struct LevelResult {
    int id = 0;
    int seeds = 0;
    int wins = 0;
    int stuck = 0;
    int hangs = 0;
    // The first seed the level is won on; 0 when none.
    int firstWinSeed = 0;
    // Summed over the wins.
    long movesLeftOnWins = 0;

    double winRate() const { return seeds == 0 ? 0 : 100.0 * wins / seeds; }
    double stuckRate() const { return seeds == 0 ? 0 : 100.0 * stuck / seeds; }
    double meanMovesLeft() const { return wins == 0 ? 0 : static_cast<double>(movesLeftOnWins) / wins; }
};

class LevelBands {
public:
    static constexpr int FIRST_LEVELS_END = 8;
    static constexpr double FIRST_LEVELS_MIN = 95;
    static constexpr double PATIENT_MIN = 30;
    static constexpr double PATIENT_MAX = 60;
    static constexpr double ORDINARY_MIN = 55;
    static constexpr double ORDINARY_MAX = 90;
    static constexpr double FLOOR = 25;
    static constexpr double STUCK_MAX = 1;

    // p_patients: the levels whose completion cures a patient.
    explicit LevelBands(std::set<int> p_patients) : m_patients(std::move(p_patients)) {}

    // "first", "patient" or "ordinary".
    std::string kind(int p_id) const;
    // "95-100", "30-60" or "55-90".
    std::string band(int p_id) const;
    // What puts the level outside the bands; empty when nothing.
    std::string flags(const LevelResult& p_result) const;

private:
    std::set<int> m_patients;
};

}  // namespace report
